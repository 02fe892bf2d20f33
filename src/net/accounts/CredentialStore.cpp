// Saved account passwords in the Secret Service, through libsecret's synchronous calls.
#include "net/accounts/CredentialStore.h"

#include <dlfcn.h>

#include <libsecret/secret.h>

#include <wx/intl.h>

namespace korta {

namespace {

// Each entry carries both attributes, so one account's two secrets never meet.
const SecretSchema* AccountSchema()
{
    static const SecretSchema schema = {"org.veldane.RemoteAccount",
                                        SECRET_SCHEMA_NONE,
                                        {{"account-id", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// The library is loaded at the first saved password, not with the program: only remote accounts use it, and
// every start would otherwise load and bind it before main().
struct SecretLibrary {
    // The library's own declarations: a call that differs from them does not compile.
    using StoreSync = decltype(&secret_password_store_sync);
    using LookupSync = decltype(&secret_password_lookup_sync);
    using ClearSync = decltype(&secret_password_clear_sync);
    using Free = decltype(&secret_password_free);

    StoreSync store = nullptr;
    LookupSync lookup = nullptr;
    ClearSync clear = nullptr;
    Free free = nullptr;

    SecretLibrary()
    {
        // Kept for the process's life: passwords may be asked for until its end.
        void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        store = reinterpret_cast<StoreSync>(dlsym(library, "secret_password_store_sync"));
        lookup = reinterpret_cast<LookupSync>(dlsym(library, "secret_password_lookup_sync"));
        clear = reinterpret_cast<ClearSync>(dlsym(library, "secret_password_clear_sync"));
        free = reinterpret_cast<Free>(dlsym(library, "secret_password_free"));
    }
    // Without the library, or a call of it, there is no Secret Service: nothing is stored or found.
    bool Usable() const { return store && lookup && clear && free; }
};

const SecretLibrary& Secrets()
{
    static const SecretLibrary library;
    return library;
}

class SecretServiceStore final : public CredentialStore {
public:
    bool Store(const wxString& accountId, const wxString& key, const wxString& secret, wxString& whyNot) override
    {
        const SecretLibrary& secrets = Secrets();
        if (!secrets.Usable()) {
            whyNot = _("no keyring (Secret Service) is running in this desktop session");
            return false;
        }
        const wxScopedCharBuffer id = accountId.utf8_str();
        const wxScopedCharBuffer name = key.utf8_str();
        const wxScopedCharBuffer value = secret.utf8_str();
        const wxString label = wxString::Format("Veldane remote account %s: %s", accountId, key);
        GError* error = nullptr;
        const gboolean stored =
            secrets.store(AccountSchema(), SECRET_COLLECTION_DEFAULT, label.utf8_str().data(), value.data(), nullptr,
                          &error, "account-id", id.data(), "key", name.data(), nullptr);
        // A locked or refused keyring, or a bus that fails, each says so here.
        if (error) {
            whyNot = wxString::FromUTF8(error->message);
            g_error_free(error);
        } else if (!stored) {
            whyNot = _("the keyring did not take it");
        }
        return stored;
    }

    bool Lookup(const wxString& accountId, const wxString& key, wxString& secret) override
    {
        const SecretLibrary& secrets = Secrets();
        if (!secrets.Usable())
            return false;
        GError* error = nullptr;
        gchar* value = secrets.lookup(AccountSchema(), nullptr, &error, "account-id", accountId.utf8_str().data(),
                                      "key", key.utf8_str().data(), nullptr);
        if (error)
            g_error_free(error);
        if (!value)
            return false;
        secret = wxString::FromUTF8(value);
        // Wipes the copy libsecret handed over before freeing it.
        secrets.free(value);
        return true;
    }

    void Remove(const wxString& accountId, const wxString& key) override
    {
        const SecretLibrary& secrets = Secrets();
        if (!secrets.Usable())
            return;
        GError* error = nullptr;
        secrets.clear(AccountSchema(), nullptr, &error, "account-id", accountId.utf8_str().data(), "key",
                      key.utf8_str().data(), nullptr);
        if (error)
            g_error_free(error);
    }
};

} // namespace

CredentialStore& SystemCredentialStore()
{
    static SecretServiceStore store;
    return store;
}

} // namespace korta
