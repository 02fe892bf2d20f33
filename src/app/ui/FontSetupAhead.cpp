// The font library's set-up begun ahead of the first font.
#include "app/ui/FontSetupAhead.h"

#include <pthread.h>

#include <fontconfig/fontconfig.h>

void FontSetupAhead::Begin()
{
    if (m_thread.joinable())
        return;
    m_thread = std::thread([] {
        pthread_setname_np(pthread_self(), "font-setup");
        // The same call the text library makes first: the configuration it loads becomes the current one, which
        // the text library's own call then finds in place.
        FcInit();
    });
}

void FontSetupAhead::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
