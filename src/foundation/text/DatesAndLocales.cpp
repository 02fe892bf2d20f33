// Unix timestamps and archive dates, localised day and month names, the program's language and locale table.
#include "foundation/text/DatesAndLocales.h"

#include <wx/intl.h>
#include <wx/uilocale.h>

#include "foundation/text/NumberFormat.h"

namespace korta_util {

std::int64_t UnixSeconds(const wxDateTime& t)
{
    if (!t.IsValid())
        return 0;
    const std::int64_t ms = t.GetValue().GetValue();
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

const wchar_t* const pvsAvailableLocales[] = {
    L"aa_DJ", L"aa_ER", L"aa_ER@saaho", L"aa_ET", L"af_ZA", L"agr_PE", L"ak_GH", L"am_ET", L"an_ES",
    L"anp_IN", L"ar_AE", L"ar_BH", L"ar_DZ", L"ar_EG", L"ar_IN", L"ar_IQ", L"ar_JO", L"ar_KW", L"ar_LB",
    L"ar_LY", L"ar_MA", L"ar_OM", L"ar_QA", L"ar_SA", L"ar_SD", L"ar_SS", L"ar_SY", L"ar_TN", L"ar_YE",
    L"as_IN", L"ast_ES", L"ayc_PE", L"ay_PE", L"az_AZ", L"az_IR", L"be_BY", L"be_BY@latin", L"bem_ZM",
    L"ber_DZ", L"ber_MA", L"bg_BG", L"bhb_IN", L"bho_IN", L"bho_NP", L"bi_TV", L"bi_VU", L"bm_ML", L"bn_BD",
    L"bn_IN", L"bo_CN", L"bo_IN", L"br_FR", L"br_FR@euro", L"brx_IN", L"bs_BA", L"byn_ER", L"ca_AD",
    L"ca_ES", L"ca_ES@euro", L"ca_ES@valencia", L"ca_FR", L"ca_IT", L"ce_RU", L"chr_US", L"cmn_TW",
    L"crh_UA", L"csb_PL", L"cs_CZ", L"cv_RU", L"cy_GB", L"da_DK", L"de_AT", L"de_AT@euro", L"de_BE",
    L"de_BE@euro", L"de_CH", L"de_DE", L"de_DE@euro", L"de_IT", L"de_LI", L"de_LU", L"de_LU@euro", L"doi_IN",
    L"dsb_DE", L"dv_MV", L"dz_BT", L"el_CY", L"el_GR", L"el_GR@euro", L"en_AG", L"en_AU", L"en_BW", L"en_CA",
    L"en_DK", L"en_GB", L"en_HK", L"en_IE", L"en_IE@euro", L"en_IL", L"en_IN", L"en_NG", L"en_NZ", L"en_PH",
    L"en_SC", L"en_SG", L"en_US", L"en_ZA", L"en_ZM", L"en_ZW", L"eo", L"es_AR", L"es_BO", L"es_CL",
    L"es_CO", L"es_CR", L"es_CU", L"es_DO", L"es_EC", L"es_ES", L"es_ES@euro", L"es_GT", L"es_HN", L"es_MX",
    L"es_NI", L"es_PA", L"es_PE", L"es_PR", L"es_PY", L"es_SV", L"es_US", L"es_UY", L"es_VE", L"et_EE",
    L"eu_ES", L"eu_ES@euro", L"fa_IR", L"ff_SN", L"fi_FI", L"fi_FI@euro", L"fil_PH", L"fo_FO", L"fr_BE",
    L"fr_BE@euro", L"fr_CA", L"fr_CH", L"fr_FR", L"fr_FR@euro", L"fr_LU", L"fr_LU@euro", L"fur_IT", L"fy_DE",
    L"fy_NL", L"ga_IE", L"ga_IE@euro", L"gd_GB", L"gez_ER", L"gez_ER@abegede", L"gez_ET", L"gez_ET@abegede",
    L"gl_ES", L"gl_ES@euro", L"gn_PY@Latin", L"gu_IN", L"gv_GB", L"hak_TW", L"ha_NG", L"he_IL", L"hif_FJ",
    L"hi_IN", L"hne_IN", L"hr_HR", L"hsb_DE", L"ht_HT", L"hu_HU", L"hus_MX", L"hy_AM", L"i18n", L"ia_FR",
    L"id_ID", L"ig_NG", L"ik_CA", L"is_IS", L"it_CH", L"it_IT", L"it_IT@euro", L"iu_CA", L"ja_JP", L"kab_DZ",
    L"ka_GE", L"kk_KZ", L"kl_GL", L"km_KH", L"kn_IN", L"kok_IN", L"ko_KR", L"ks_IN", L"ks_IN@devanagari",
    L"ku_TR", L"kw_GB", L"ky_KG", L"lb_LU", L"lg_UG", L"li_BE", L"lij_IT", L"li_NL", L"ln_CD", L"lo_LA",
    L"lt_LT", L"lv_LV", L"lzh_TW", L"mag_IN", L"mai_IN", L"mai_NP", L"mfe_MU", L"mg_MG", L"mh_MH", L"mhr_RU",
    L"mi_NZ", L"miq_NI", L"mjw_IN", L"mk_MK", L"ml_IN", L"mni_IN", L"mn_MN", L"mr_IN", L"ms_MY", L"mt_MT",
    L"my_MM", L"myv_RU", L"myv_RU@cyrillic", L"nah_MX", L"nan_TW", L"nan_TW@latin", L"nb_NO", L"nds_DE",
    L"nds_NL", L"ne_NP", L"nhn_MX", L"niu_NU", L"niu_NZ", L"nl_AW", L"nl_BE", L"nl_BE@euro", L"nl_NL",
    L"nl_NL@euro", L"nn_NO", L"nr_ZA", L"nso_ZA", L"oc_FR", L"om_ET", L"om_KE", L"or_IN", L"os_RU", L"pa_IN",
    L"pap_AN", L"pap_AW", L"pap_CW", L"pa_PK", L"pl_PL", L"ps_AF", L"pt_BR", L"pt_PT", L"pt_PT@euro",
    L"quy_PE", L"quz_PE", L"raj_IN", L"ro_RO", L"ru_RU", L"ru_UA", L"rw_RW", L"sah_RU", L"sa_IN", L"sat_IN",
    L"sc_IT", L"sd_IN", L"sd_IN@devanagari", L"se_NO", L"sgs_LT", L"shn_MM", L"shs_CA", L"sid_ET", L"si_LK",
    L"sk_SK", L"sl_SI", L"sm_WS", L"so_DJ", L"so_ET", L"so_KE", L"son_ML", L"so_SO", L"sq_AL", L"sq_KV",
    L"sq_MK", L"sr_ME", L"sr_RS", L"sr_RS@latin", L"ss_ZA", L"st_ZA", L"sv_FI", L"sv_FI@euro", L"sv_SE",
    L"sw_KE", L"sw_TZ", L"szl_PL", L"ta_IN", L"ta_LK", L"tcy_IN", L"te_IN", L"tg_TJ", L"the_NP", L"th_TH",
    L"ti_ER", L"ti_ET", L"tig_ER", L"tk_TM", L"tl_PH", L"tn_ZA", L"to_TO", L"tpi_PG", L"tr_CY", L"tr_TR",
    L"ts_ZA", L"tt_RU", L"tt_RU@iqtelif", L"ug_CN", L"uk_UA", L"unm_US", L"ur_IN", L"ur_PK", L"uz_UZ",
    L"uz_UZ@cyrillic", L"ve_ZA", L"vi_VN", L"wa_BE", L"wa_BE@euro", L"wae_CH", L"wal_ET", L"wo_SN", L"xh_ZA",
    L"yi_US", L"yo_NG", L"yue_HK", L"yuw_PG", L"zh_CN", L"zh_HK", L"zh_SG", L"zh_TW", L"zu_ZA",
};
const std::size_t kAvailableLocalesCount = sizeof pvsAvailableLocales / sizeof pvsAvailableLocales[0];

namespace {

struct LanguageRow {
    const wchar_t* code;
    const wchar_t* query; // mode 1
    const wchar_t* name;  // mode 2
    const wchar_t* shortCode;
    int id; // Windows language identifier
};

// Tested in this order. The Brazilian row's key "ptb" never equals a two-letter code, so
// Portuguese systems get the English pages, as they always have.
constexpr LanguageRow kLanguages[] = {
    {L"de", L"?ln=de", L"german", L"de", 1031},
    {L"es", L"?ln=es", L"spanish", L"es", 3082},
    {L"ptb", L"?ln=ptb", L"portuguese", L"ptb", 1046},
    {L"fr", L"?ln=fr", L"french", L"fr", 1036},
    {L"it", L"?ln=it", L"italian", L"it", 1040},
    {L"ja", L"?ln=jp", L"japanese", L"ja", 1041},
    {L"ko", L"?ln=ko", L"korean", L"ko", 1042},
    {L"zh", L"?ln=ch", L"chinese", L"ch_CN", 2052},
    {L"ch", L"?ln=cht", L"chinese", L"cht", 1028},
    {L"en", L"?ln=en", L"english", L"en", 1033},
};
constexpr LanguageRow kFallbackLanguage = {L"", L"?ln=en", L"english", L"en", -1};

// The part before the first "_", lower-cased; empty for a name without one or starting with it.
wxString LanguageKey(const wxString& name)
{
    const int underscore = name.Find('_');
    if (underscore <= 0)
        return wxString();
    return name.Left(static_cast<std::size_t>(underscore)).Lower();
}

} // namespace

wxString UnixDateToDate(const wchar_t* pwcszUnixTimeStamp, const wchar_t* pwcszDefaultFormat)
{
    if (!pwcszUnixTimeStamp || !*pwcszUnixTimeStamp || !pwcszDefaultFormat || !*pwcszDefaultFormat)
        return wxString();
    const long long seconds = KORTA_Str2Int64(pwcszUnixTimeStamp);
    if (seconds <= 0)
        return wxString();
    const wxDateTime moment(wxLongLong(seconds) * 1000);
    return moment.Format(pwcszDefaultFormat, wxDateTime::Local);
}

bool KORTA_RARStr2Date(const wxString& wsDate, wxDateTime& dtToProcess)
{
    if (dtToProcess.IsValid())
        dtToProcess.ResetTime();
    wxString::const_iterator end;
    return dtToProcess.ParseDateTime(wsDate, &end);
}

void ReplaceNonEnglishWeekDay(wxString& wsDate)
{
    for (int d = wxDateTime::Sun; d <= wxDateTime::Sat; ++d) {
        const auto day = static_cast<wxDateTime::WeekDay>(d);
        const wxString local = wxDateTime::GetWeekDayName(day, wxDateTime::Name_Full);
        if (!local.empty() && wsDate.Contains(local))
            wsDate.Replace(local, wxDateTime::GetEnglishWeekDayName(day, wxDateTime::Name_Full));
    }
}

void ReplaceNonEnglishMonth(wxString& wsDate)
{
    for (int m = wxDateTime::Jan; m <= wxDateTime::Dec; ++m) {
        const auto month = static_cast<wxDateTime::Month>(m);
        const wxString local = wxDateTime::GetMonthName(month, wxDateTime::Name_Full);
        if (!local.empty() && wsDate.Contains(local))
            wsDate.Replace(local, wxDateTime::GetEnglishMonthName(month, wxDateTime::Name_Full));
    }
}

void VD_GetSystemLocales(wxString wsLocale, vdxStringList* pvwsVDLocales)
{
    if (!pvwsVDLocales)
        return;
    const wxString key = LanguageKey(wsLocale + wxS("_EN"));
    if (key.empty())
        return;
    vdxStringList found;
    for (std::size_t i = 0; i < kAvailableLocalesCount; ++i)
        if (LanguageKey(pvsAvailableLocales[i]) == key)
            found.emplace_back(pvsAvailableLocales[i]);
    if (!found.empty())
        *pvwsVDLocales = std::move(found);
}

void GetAppLanguageStringFor(const wxString& languageCode, int iMode, wxString& sLanguage, int* id,
                             vdxStringList* locales)
{
    if (locales)
        VD_GetSystemLocales(languageCode, locales);
    const LanguageRow* row = &kFallbackLanguage;
    for (const LanguageRow& r : kLanguages)
        if (languageCode == r.code) {
            row = &r;
            break;
        }
    sLanguage = iMode == 1 ? row->query : iMode == 2 ? row->name : row->shortCode;
    if (id)
        *id = row->id;
}

bool IsCLocaleName(const wxString& sLocaleName)
{
    const wxString name = sLocaleName.BeforeFirst('.');
    return (name.IsSameAs("C", false) || name.IsSameAs("POSIX", false)) && !sLocaleName.Contains("@");
}

void GetAppLanguageString(int iMode, wxString& sLanguage, int* id, vdxStringList* locales)
{
    wxString code;
    // The toolkit finds the system language in its language table, built for that alone when the start looked up
    // no language; the C locale's is English.
    if (IsCLocaleName(wxUILocale::GetSystemLocaleId().GetName())) {
        code = "en";
    } else if (const int language = wxLocale::GetSystemLanguage(); language != wxLANGUAGE_UNKNOWN) {
        if (const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language))
            code = info->CanonicalName.Left(2);
    }
    GetAppLanguageStringFor(code, iMode, sLanguage, id, locales);
}

} // namespace korta_util
