// Saved account passwords in the Secret Service, through libsecret's synchronous calls.
#include "net/accounts/CredentialStore.h"

#include <libsecret/secret.h>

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

class SecretServiceStore final : public CredentialStore {
public:
    bool Store(const wxString& accountId, const wxString& key, const wxString& secret) override
    {
        const wxScopedCharBuffer id = accountId.utf8_str();
        const wxScopedCharBuffer name = key.utf8_str();
        const wxScopedCharBuffer value = secret.utf8_str();
        const wxString label = wxString::Format("Veldane remote account %s: %s", accountId, key);
        GError* error = nullptr;
        const gboolean stored =
            secret_password_store_sync(AccountSchema(), SECRET_COLLECTION_DEFAULT, label.utf8_str().data(),
                                       value.data(), nullptr, &error, "account-id", id.data(), "key", name.data(),
                                       nullptr);
        if (error)
            g_error_free(error);
        return stored;
    }

    bool Lookup(const wxString& accountId, const wxString& key, wxString& secret) override
    {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(AccountSchema(), nullptr, &error, "account-id",
                                                   accountId.utf8_str().data(), "key", key.utf8_str().data(),
                                                   nullptr);
        if (error)
            g_error_free(error);
        if (!value)
            return false;
        secret = wxString::FromUTF8(value);
        // Wipes the copy libsecret handed over before freeing it.
        secret_password_free(value);
        return true;
    }

    void Remove(const wxString& accountId, const wxString& key) override
    {
        GError* error = nullptr;
        secret_password_clear_sync(AccountSchema(), nullptr, &error, "account-id", accountId.utf8_str().data(),
                                   "key", key.utf8_str().data(), nullptr);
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
