// Giving an HTML page the theme's colours.
#include "foundation/display/PageColours.h"

namespace vd {

wxString CssColour(const Rgb& c) { return wxString::Format("#%02x%02x%02x", c.r, c.g, c.b); }

wxString PageInColours(const wxString& html, const PageColours& c)
{
    // Marked important: the page may colour its own elements more specifically than these rules do. The
    // colour scheme gives the engine's own parts (scroll bars, the ground before the page is laid out) the
    // theme's lightness.
    const wxString sheet =
        wxString("<style>") + ":root { color-scheme: " + (korta_util::IsLightColor(c.background) ? "light" : "dark") +
        "; }\nhtml, body { background: " + CssColour(c.background) + " !important; }\nbody, body * { color: " +
        CssColour(c.text) + " !important; }\na, a:visited, a * { color: " + CssColour(c.link) +
        " !important; }</style>\n";
    const std::size_t head = html.Lower().find("</head>");
    if (head == wxString::npos)
        return sheet + html;
    return html.substr(0, head) + sheet + html.substr(head);
}

wxString PageBodyInColours(const wxString& html, const PageColours& c)
{
    const wxString tag = "<body bgcolor=\"" + CssColour(c.background) + "\" text=\"" + CssColour(c.text) +
                         "\" link=\"" + CssColour(c.link) + "\">";
    const wxString lower = html.Lower();
    // "<body" itself, not a longer tag name that starts with it.
    std::size_t body = lower.find("<body");
    while (body != wxString::npos && body + 5 < lower.length() && lower[body + 5] != '>' &&
           !wxIsspace(lower[body + 5]))
        body = lower.find("<body", body + 1);
    const std::size_t end = body == wxString::npos ? wxString::npos : lower.find('>', body);
    if (end == wxString::npos)
        return tag + html;
    return html.substr(0, end + 1) + tag + html.substr(end + 1);
}

} // namespace vd
