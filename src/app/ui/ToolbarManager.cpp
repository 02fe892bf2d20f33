// The toolbar model turned into docked toolbar windows and kept in step with them.
#include "app/ui/ToolbarManager.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include <wx/artprov.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "commands/CommandIds.h"
#include "commands/MenuConfigFile.h"
#include "commands/ToolbarCfgFile.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/NativePath.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/ResImgLists.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/VdxAuiManager.h"

const wxString CToolbarManager::kMainToolbarId = "{BDA84DD9-F4EB-4698-83C5-1E2B952F9AB0}";
const wxString CToolbarManager::kMergeToolbarId = "{52A33B47-3637-4544-A80A-A7648B6814E1}";
const wxString CToolbarManager::kDisplayToolbarId = "{9DAD370D-A361-4AAB-9025-D92F2A8429BF}";

namespace {

// From this UI scale on (percent) the tools take the next larger pictures.
constexpr unsigned kLargeScale = 150;
constexpr int kGenericCommandImage = 30775;
constexpr int kMergeLayer = 10;

// The commands that show as check tools; the command table's type column is not what decides.
bool IsCheckTool(int id)
{
    static const int kCheckTools[] = {30032, 30033, 30034, 30036, 30037, 30038, 30039, 30042, 30043, 30050, 30110,
                                      30135, 30136, 30144, 30145, 30146, 30147, 30179, 30180, 30181, 30184, 30185,
                                      30186, 30187, 30191, 30210, 30211, 30213, 30827, 30828, 30839, 30844, 30846};
    return std::find(std::begin(kCheckTools), std::end(kCheckTools), id) != std::end(kCheckTools);
}

// The picture number of a command: the leading digits of its image field, the generic picture for none.
int ImageNumber(const CommandObject& command)
{
    long number = 0;
    wxString digits;
    for (const wxUniChar c : command.strBitmapFile) {
        if (c < '0' || c > '9')
            break;
        digits += c;
    }
    if (!digits.ToLong(&number) || number == 0)
        number = kGenericCommandImage;
    return static_cast<int>(number);
}

wxBitmap ToolImage(int image, ImageSizeType size, ImageListIconState state)
{
    wxBitmap bitmap = vd::ListedCommandImage(image, size, state);
    return bitmap.IsOk() ? bitmap : wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_OTHER);
}

// Merge toolbar variants: the commands taken out, the anchor whose place the other variant's commands take, and
// those commands, in order.
struct MergeVariant {
    std::vector<int> removed;
    int anchor;
    std::vector<const char*> inserted;
};

// The text variant first, then the table one.
const MergeVariant& VariantFor(bool table)
{
    static const MergeVariant variants[] = {
        {{30832, 30831, 30830, 30829, 30822},
         30821,
         {"ID_MERGE_FIRST_TO_SECOND", "ID_MERGE_FIRST_TO_SECOND_AFTER", "ID_MERGE_FIRST_TO_SECOND_BEFORE",
          "ID_MERGE_SECOND_TO_FIRST", "ID_MERGE_SECOND_FIRST_TO_AFTER", "ID_MERGE_SECOND_FIRST_TO_BEFORE"}},
        {{30117, 30118, 30112, 30115, 30116},
         30111,
         {"ID_CELL_MERGE_LEFT_TO_RIGHT", "ID_CELL_MERGE_RIGHT_TO_LEFT", "ID_TB_ROW_MERGE_LEFT_TO_RIGHT",
          "ID_TB_ROW_MERGE_RIGHT_TO_LEFT", "ID_TB_COLUMN_MERGE_LEFT_TO_RIGHT", "ID_TB_COLUMN_MERGE_RIGHT_TO_LEFT"}}};
    return variants[table ? 1 : 0];
}

int FirstItemWithCommand(const CToolbar& toolbar, int id)
{
    CToolbarItem probe;
    probe.m_commandId = id;
    return toolbar.FindItem(probe);
}

} // namespace

CToolbarManager::~CToolbarManager()
{
    DeleteAllGUIToolbars();
    m_auiManager = nullptr;
    m_parentWindow = nullptr;
}

std::vector<wxString> CToolbarManager::GetToolbarNames() const
{
    std::vector<wxString> names;
    for (const auto& [key, toolbar] : m_toolbarDataMap)
        names.push_back(toolbar.m_toolbarName);
    return names;
}

CToolbar* CToolbarManager::FindToolbarByGUID(const wxString& guid)
{
    for (auto& [key, toolbar] : m_toolbarDataMap)
        if (toolbar.m_toolbarID == guid)
            return &toolbar;
    return nullptr;
}

std::vector<wxString> CToolbarManager::TakeNotices()
{
    std::vector<wxString> notices;
    notices.swap(m_notices);
    return notices;
}

bool CToolbarManager::MakeItem(const wxString& idName, CToolbarItem& item) const
{
    if (!m_toolCommands)
        return false;
    const auto found = m_toolCommands->find(idName);
    if (found == m_toolCommands->end())
        return false;
    item = CToolbarItem();
    item.m_commandObject = korta_util::StringToCommandObject(found->second);
    item.Initialize(wxCmd2ImgList);
    return true;
}

void CToolbarManager::GenerateDefaultToolbars(ToolbarDataMap& toolbarDataMapIn) const
{
    CToolbarCfgFile builtIn(wxString(), m_toolCommands, wxCmd2ImgList);
    builtIn.LoadBuiltInToolbars(toolbarDataMapIn);
    // The built-in toolbars are known by their ids, whatever the user renames them to.
    const std::pair<const wxString*, bool> identities[] = {
        {&kMainToolbarId, false}, {&kMergeToolbarId, true}, {&kDisplayToolbarId, true}};
    for (auto& [key, toolbar] : toolbarDataMapIn) {
        if (key < 0 || key >= static_cast<int>(std::size(identities)))
            break;
        toolbar.SetToolbarID(*identities[key].first);
        toolbar.m_hidden = identities[key].second;
    }
}

wxString CToolbarManager::KeepFileAside() const
{
    std::ifstream in(korta_util::PathToNative(m_toolbarConfigFilePath), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    return bytes.empty() ? wxString() : korta_util::KeepUserFileAside(m_toolbarConfigFilePath, bytes);
}

void CToolbarManager::ReplaceWithBuiltInToolbars(const wxString& why)
{
    // The user's own file is kept beside the new one, so that nothing of it is lost.
    const wxString kept = KeepFileAside();
    m_notices.push_back(kept.empty() ? why : why + " " + wxString::Format(_("Your file is kept as %s."), kept));
    GenerateDefaultToolbars(m_toolbarDataMap);
    SaveToolbars();
    m_refreshAfterLoad = true;
}

bool CToolbarManager::LoadToolbars()
{
    CToolbarCfgFile file(m_toolbarConfigFilePath, m_toolCommands, wxCmd2ImgList);
    const bool exists = wxFileName::FileExists(m_toolbarConfigFilePath);
    unsigned version = 0;
    const bool versioned = file.GetToolbarVersionInFile(version);
    // A file the user made read-only is used as it is and never replaced nor copied: changes last this run only.
    const bool readOnly = exists && file.IsReadable() && !file.IsReady();
    m_fileReadOnly = readOnly;
    if (readOnly)
        m_notices.push_back(wxString::Format(
            _("The toolbar file %s cannot be written: changes to the toolbars are not kept."), m_toolbarConfigFilePath));
    const auto builtInsForThisRun = [this] {
        GenerateDefaultToolbars(m_toolbarDataMap);
        m_refreshAfterLoad = true;
        return true;
    };
    if (versioned && version < TOOLBARCONFIGVERSION) {
        if (readOnly)
            return builtInsForThisRun();
        // An older file's toolbars are not carried over: it gives way to the built-in ones.
        vdConfig::Instance()->SetToolbarMode(SMALL_MODE);
        ReplaceWithBuiltInToolbars(wxString::Format(
            _("The toolbar file %s is of an older version (%u): the built-in toolbars replace it."),
            m_toolbarConfigFilePath, version));
        return true;
    }
    file.LoadToolbarsFromFile(m_toolbarDataMap);
    m_onDisk = file.FileRead();
    for (const wxString& notice : file.Notices())
        if (std::find(m_notices.begin(), m_notices.end(), notice) == m_notices.end())
            m_notices.push_back(notice);
    if (!m_toolbarDataMap.empty()) {
        // The toolbars read are written back alone: what stood after the damage survives only in the copy.
        if (file.IsDamaged() && !readOnly)
            if (const wxString kept = KeepFileAside(); !kept.empty())
                m_notices.push_back(wxString::Format(_("Your file is kept as %s."), kept));
        return true;
    }
    if (!exists) {
        // A first run: the built-in toolbars, written to a new file, without a word.
        GenerateDefaultToolbars(m_toolbarDataMap);
        SaveToolbars();
        m_refreshAfterLoad = true;
        return true;
    }
    if (readOnly)
        return builtInsForThisRun();
    ReplaceWithBuiltInToolbars(wxString::Format(
        _("The toolbar file %s holds no toolbars this program can read: the built-in toolbars replace it."),
        m_toolbarConfigFilePath));
    return true;
}

bool CToolbarManager::SaveToolbars()
{
    // Every start saves the toolbars it built: a file still as this manager loaded or saved it is not read
    // back to see that it holds them.
    const std::string text = CToolbarCfgFile::ToolbarsText(m_toolbarDataMap);
    if (m_onDisk.Holds(m_toolbarConfigFilePath, text))
        return true;
    CToolbarCfgFile file(m_toolbarConfigFilePath);
    const bool saved = file.SaveToolbarsText(text);
    if (saved)
        m_onDisk.Note(m_toolbarConfigFilePath, text);
    else
        m_onDisk.Forget();
    return saved;
}

ImageSizeType CToolbarManager::ImageSizeOf(int iDisplayMode, unsigned uiScale)
{
    const bool large = uiScale >= kLargeScale;
    if (iDisplayMode == LARGE_MODE)
        return large ? sizeType64 : sizeType32;
    return large ? sizeType32 : sizeType16;
}

void CToolbarManager::AddTools(wxAuiToolBar* bar, const CToolbar& toolbar, ImageSizeType size, bool pictures)
{
    // Labels alone: tools without pictures.
    const wxBitmap blank;
    for (const CToolbarItem& item : toolbar.m_toolbarItems) {
        if (item.m_seperator) {
            bar->AddSeparator();
            continue;
        }
        const int image = ImageNumber(item.m_commandObject);
        const wxBitmap normal = pictures ? ToolImage(image, size, imagesNormal) : blank;
        const wxBitmap disabled = pictures ? ToolImage(image, size, imagesDisabled) : blank;
        bar->AddTool(item.m_commandId, item.m_displayLabel, normal, disabled,
                     IsCheckTool(item.m_commandId) ? wxITEM_CHECK : wxITEM_NORMAL, item.m_displayLabel,
                     item.m_commandObject.strDescription, nullptr);
    }
    RealizeToolBar(*bar);
}

wxAuiPaneInfo& CToolbarManager::SetMainToolbarPaneInfo(wxAuiPaneInfo& paneInfo)
{
    return paneInfo.Floatable(false)
        .Dock()
        .CloseButton(false)
        .CaptionVisible(false)
        .LeftDockable(false)
        .RightDockable(false)
        .BottomDockable(false)
        .TopDockable(true)
        .DestroyOnClose(true)
        .DockFixed(true);
}

wxAuiPaneInfo& CToolbarManager::SetMergeToolbarPaneInfo(wxAuiPaneInfo& paneInfo)
{
    paneInfo.DefaultPane().ToolbarPane();
    if (paneInfo.dock_layer == 0)
        paneInfo.Layer(kMergeLayer);
    return paneInfo.Dock().Dockable(true).Floatable(false);
}

wxAuiToolBar* CToolbarManager::CreateToolbar(const CToolbar& currentToolbar)
{
    const int state = vdConfig::Instance()->MainTBButtonsState();
    long style = wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT;
    if (state == TOOLBAR_TEXTONLY || state == TOOLBAR_ICONANDTEXT)
        style |= wxAUI_TB_TEXT;
    const bool mainBar = currentToolbar.m_toolbarID == kMainToolbarId;
    // A window narrower than the main bar lets the bar shrink, its last tools going into the overflow menu; at its
    // full width as the least size they were cut off and out of reach. Given from the start, the bar is laid out
    // once with its tools.
    if (mainBar)
        style |= wxAUI_TB_OVERFLOW;
    wxAuiPaneInfo pane;
    pane.Name(currentToolbar.m_toolbarName);
    if (mainBar) {
        pane.ToolbarPane().Top();
        SetMainToolbarPaneInfo(pane);
    } else if (currentToolbar.m_toolbarID == kMergeToolbarId || currentToolbar.m_toolbarID == kDisplayToolbarId) {
        pane.Caption(currentToolbar.m_toolbarName).Bottom().Hide();
        SetMergeToolbarPaneInfo(pane);
    } else {
        // A toolbar of the user's own: docked as the toolkit docks any pane, yet laid out as a toolbar.
        pane.ToolbarPane().Left();
    }
    // Added with the docking manager's gripper, the bar would be given its own gripper instead and laid out once
    // more, with the toolkit's own measuring: it has the gripper from the start.
    const bool gripper = pane.HasGripper();
    if (gripper)
        style |= wxAUI_TB_GRIPPER;
    pane.Gripper(false);
    auto* bar = new vdxAuiToolBar(m_parentWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    bar->SetArtProvider(new kortaThemes::kortaToolBarArt);
    bar->SetName(currentToolbar.m_toolbarName);
    AddTools(bar, currentToolbar, ImageSizeOf(m_displayMode, m_scale), state != TOOLBAR_TEXTONLY);
    m_toolbarGUIMap[static_cast<int>(m_toolbarGUIMap.size())] = bar;

    if (mainBar)
        pane.MinSize(wxSize(bar->GetToolBitmapSize().x * 4, bar->GetSize().y));
    // The size the bar asked for before it had its gripper, which the pane and the bar keep as they always did.
    const wxSize best = gripper ? bar->BestSizeWithoutGripper() : bar->GetBestSize();
    bar->CacheBestSize(best);
    pane.BestSize(best);
    m_auiManager->AddPane(bar, pane);
    return bar;
}

void CToolbarManager::CreateToolbars()
{
    if (!m_parentWindow || !m_auiManager)
        return;
    m_toolbarGUIMap.clear();
    // Made with the rest: what the saved layout had for them is gone, as it is for every bar made again.
    m_waiting.clear();
    for (const auto& [key, toolbar] : m_toolbarDataMap)
        CreateToolbar(toolbar);
    m_auiManager->Update();
    SaveToolbars();
}

void CToolbarManager::CreateStartToolbars(const std::map<wxString, wxAuiPaneInfo>& savedPanes)
{
    if (!m_parentWindow || !m_auiManager)
        return;
    m_toolbarGUIMap.clear();
    m_waiting.clear();
    for (const auto& [key, toolbar] : m_toolbarDataMap) {
        // Only these are made hidden, whatever the model says, so that no layout before the first paint lays them
        // out; the saved layout alone can show them then.
        const bool madeHidden = toolbar.m_toolbarID == kMergeToolbarId || toolbar.m_toolbarID == kDisplayToolbarId;
        const auto saved = savedPanes.find(toolbar.m_toolbarName);
        const bool savedShown = saved != savedPanes.end() && saved->second.IsShown();
        if (madeHidden && !savedShown) {
            m_waiting.push_back({key, saved != savedPanes.end() ? saved->second : wxAuiPaneInfo()});
            continue;
        }
        CreateToolbar(toolbar);
    }
    // The strips the start decoded for the bars made now go before the first paint; the waiting bars' pictures
    // are cut from them first, instead of the strips being decoded again when the bars are made.
    // A session's mode may turn the waiting Merge bar to its other commands before it is made (a table session's
    // start does): those are kept too.
    vd::KeepListedCommandImages(WaitingPictureIds(true), ImageSizeOf(m_displayMode, m_scale),
                                {imagesNormal, imagesDisabled});
    m_auiManager->Update();
    SaveToolbars();
}

std::vector<int> CToolbarManager::WaitingPictureIds(bool withMergeVariants) const
{
    std::vector<int> ids;
    if (vdConfig::Instance()->MainTBButtonsState() == TOOLBAR_TEXTONLY)
        return ids;
    for (const WaitingToolbar& wait : m_waiting) {
        const auto model = m_toolbarDataMap.find(wait.key);
        if (model == m_toolbarDataMap.end())
            continue;
        for (const CToolbarItem& item : model->second.m_toolbarItems)
            if (!item.m_seperator)
                ids.push_back(ImageNumber(item.m_commandObject));
        if (!withMergeVariants || model->second.m_toolbarID != kMergeToolbarId)
            continue;
        for (const bool table : {false, true})
            for (const char* idName : VariantFor(table).inserted) {
                CToolbarItem item;
                if (MakeItem(idName, item))
                    ids.push_back(ImageNumber(item.m_commandObject));
            }
    }
    return ids;
}

void CToolbarManager::PrefetchWaitingPictures() const
{
    const std::vector<int> ids = WaitingPictureIds(false);
    if (ids.empty())
        return;
    const ImageSizeType size = ImageSizeOf(m_displayMode, m_scale);
    for (const ImageListIconState state : {imagesNormal, imagesDisabled})
        if (!vd::HasListedCommandImages(ids, size, state))
            wxResImgLists::PrefetchCommandLists({size}, {state});
}

void CToolbarManager::MakeWaitingToolbars()
{
    if (m_waiting.empty() || !m_parentWindow || !m_auiManager)
        return;
    std::vector<WaitingToolbar> waiting;
    waiting.swap(m_waiting);
    bool anyShown = false;
    for (const WaitingToolbar& wait : waiting) {
        const auto model = m_toolbarDataMap.find(wait.key);
        if (model == m_toolbarDataMap.end())
            continue;
        wxAuiToolBar* bar = CreateToolbar(model->second);
        // Where it stands in the pane list had it been made with the others: after the bar made before it.
        wxAuiToolBar* before = nullptr;
        for (const auto& [key, toolbar] : m_toolbarDataMap) {
            if (key >= wait.key)
                break;
            for (const auto& [index, made] : m_toolbarGUIMap)
                if (made != bar && made->GetName() == toolbar.m_toolbarName)
                    before = made;
        }
        if (auto* manager = dynamic_cast<vdxAuiManager*>(m_auiManager))
            manager->MovePaneAfter(bar, before);
        // What the start did to it then: the saved layout's pane, its flags again, hidden, the size it has.
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar);
        if (!wait.saved.name.empty())
            pane.SafeSet(wait.saved);
        SetMergeToolbarPaneInfo(pane);
        pane.Show(!model->second.m_hidden);
        pane.BestSize(bar->GetSize());
        anyShown = anyShown || pane.IsShown();
        // A hidden pane's window is hidden by the docking manager's next layout; that layout changes nothing
        // else then, so the bar hides itself now and the layout waits for the next change that needs it.
        if (!pane.IsShown())
            bar->Hide();
    }
    // The windows in the model's order, as if made at once.
    std::map<int, wxAuiToolBar*> ordered;
    for (const auto& [key, toolbar] : m_toolbarDataMap)
        for (const auto& [index, made] : m_toolbarGUIMap)
            if (made->GetName() == toolbar.m_toolbarName)
                ordered[static_cast<int>(ordered.size())] = made;
    m_toolbarGUIMap.swap(ordered);
    if (anyShown)
        m_auiManager->Update();
    // A bar turns to the orientation of its dock at its idle time, which a bar made at the start had long had
    // before anything read its pane: a layout saved now would keep the wrong size.
    for (const WaitingToolbar& wait : waiting)
        if (const auto model = m_toolbarDataMap.find(wait.key); model != m_toolbarDataMap.end())
            if (wxWindow* bar = m_auiManager->GetPane(model->second.m_toolbarName).window) {
                wxIdleEvent idle;
                idle.SetEventObject(bar);
                bar->GetEventHandler()->ProcessEvent(idle);
            }
}

bool CToolbarManager::DeleteAllGUIToolbars()
{
    if (!m_parentWindow || !m_auiManager)
        return false;
    for (auto& [key, bar] : m_toolbarGUIMap) {
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar);
        if (!pane.IsOk())
            continue;
        pane.Hide();
        m_auiManager->DetachPane(bar);
        bar->Destroy();
        bar = nullptr;
    }
    m_toolbarGUIMap.clear();
    return true;
}

bool CToolbarManager::RefreshAllToolbars()
{
    const bool deleted = DeleteAllGUIToolbars();
    if (deleted) {
        CreateToolbars();
        DisplayToolbars();
    }
    return deleted;
}

bool CToolbarManager::IsWaiting(const wxString& toolbarName) const
{
    for (const WaitingToolbar& wait : m_waiting)
        if (const auto model = m_toolbarDataMap.find(wait.key);
            model != m_toolbarDataMap.end() && model->second.m_toolbarName == toolbarName)
            return true;
    return false;
}

bool CToolbarManager::RefreshToolbar(const CToolbar& currentToolbar)
{
    if (!m_parentWindow || !m_auiManager)
        return false;
    // A waiting bar is made from the model as it is then.
    if (IsWaiting(currentToolbar.m_toolbarName))
        return true;
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        if (!m_auiManager->GetPane(bar).IsOk() || bar->GetName().CmpNoCase(currentToolbar.m_toolbarName) != 0)
            continue;
        bar->ClearTools();
        // Rebuilt in place as the whole toolbar was made: same pictures, same label style.
        AddTools(bar, currentToolbar, ImageSizeOf(m_displayMode, m_scale),
                 vdConfig::Instance()->MainTBButtonsState() != TOOLBAR_TEXTONLY);
        m_auiManager->GetPane(bar).BestSize(bar->GetBestSize());
        m_auiManager->Update();
        return true;
    }
    return true;
}

bool CToolbarManager::DisplayToolbars()
{
    if (!m_parentWindow || !m_auiManager)
        return false;
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        const auto model = FindTBDataItem(m_toolbarDataMap, bar->GetName());
        if (model == m_toolbarDataMap.end())
            return false;
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar->GetName());
        if (pane.IsOk() && pane.window)
            pane.Show(!model->second.m_hidden);
    }
    m_auiManager->Update();
    return true;
}

bool CToolbarManager::ShowAllToolbars(bool bShow)
{
    if (!m_parentWindow || !m_auiManager)
        return false;
    MakeWaitingToolbars();
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        const auto model = FindTBDataItem(m_toolbarDataMap, bar->GetName());
        if (model == m_toolbarDataMap.end())
            return false;
        model->second.m_hidden = !bShow;
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar->GetName());
        if (pane.IsOk() && pane.window)
            pane.Show(bShow);
        m_auiManager->Update();
    }
    return true;
}

bool CToolbarManager::ShowToolbar(const wxString& toolbarName, bool bShow)
{
    if (toolbarName.empty())
        return false;
    const auto model = FindTBDataItem(m_toolbarDataMap, toolbarName);
    if (model == m_toolbarDataMap.end())
        return false;
    // Made as they stood, hidden, before this one is shown.
    MakeWaitingToolbars();
    model->second.m_hidden = !bShow;
    if (!m_auiManager)
        return false;
    wxAuiPaneInfo& pane = m_auiManager->GetPane(toolbarName);
    if (!pane.IsOk() || !pane.window)
        return false;
    if (pane.rect.width == 0) {
        // Never laid out since it was hidden: it goes after the shown toolbars of its row.
        int width = 0;
        bool any = false;
        for (const auto& [key, bar] : m_toolbarGUIMap) {
            const wxAuiPaneInfo& other = m_auiManager->GetPane(bar);
            if (bar == pane.window || !other.IsOk() || !other.IsShown() || other.dock_direction != pane.dock_direction ||
                other.dock_row != pane.dock_row)
                continue;
            width += other.rect.width;
            any = true;
        }
        if (any)
            pane.Position(width);
    }
    pane.Show(bShow);
    m_auiManager->Update();
    return true;
}

bool CToolbarManager::ToggleHideShowToolbar(const wxString& toolbarName)
{
    if (toolbarName.empty())
        return false;
    const auto model = FindTBDataItem(m_toolbarDataMap, toolbarName);
    if (model == m_toolbarDataMap.end())
        return false;
    return ShowToolbar(toolbarName, model->second.m_hidden);
}

void CToolbarManager::SetToolBarState(const wxString& strToolbarName, bool bIsHidden)
{
    for (auto& [key, toolbar] : m_toolbarDataMap)
        if (toolbar.m_toolbarName == strToolbarName)
            toolbar.m_hidden = bIsHidden;
}

void CToolbarManager::SaveToolbarPositions(TBARPOSMAP& toolbarPosMap) const
{
    if (!m_auiManager)
        return;
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        const wxAuiPaneInfo& pane = m_auiManager->GetPane(bar->GetName());
        if (pane.IsOk() && pane.window && pane.IsShown())
            toolbarPosMap[bar->GetName()] = {pane.dock_direction, pane.dock_layer, pane.dock_row, pane.dock_pos};
    }
}

void CToolbarManager::RestoreToolbarPositions(const TBARPOSMAP& toolbarPosMap)
{
    if (!m_auiManager)
        return;
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        const auto found = toolbarPosMap.find(bar->GetName());
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar->GetName());
        if (found == toolbarPosMap.end() || !pane.IsOk() || !pane.window)
            continue;
        pane.Direction(found->second.direction).Layer(found->second.layer).Row(found->second.row)
            .Position(found->second.position);
    }
}

void CToolbarManager::AdjustToolbarsPos(bool)
{
    if (!m_auiManager)
        return;
    bool changed = false;
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar);
        if (!pane.IsOk() || !pane.IsShown())
            continue;
        int smallest = -1;
        for (const auto& [otherKey, other] : m_toolbarGUIMap) {
            const wxAuiPaneInfo& o = m_auiManager->GetPane(other);
            if (other == bar || !o.IsOk() || !o.IsShown() || o.dock_row != pane.dock_row)
                continue;
            const int right = o.rect.x + o.rect.width;
            if (smallest < 0 || right < smallest)
                smallest = right;
        }
        if (smallest >= 0 && smallest < pane.rect.x) {
            pane.rect.x = smallest;
            pane.Position(smallest);
            changed = true;
        }
    }
    if (changed)
        m_auiManager->Update();
}

bool CToolbarManager::ChangeDisplayImageSize(ImageSizeType sizeIn, bool bInitNewToolbarsMode)
{
    if (!m_auiManager)
        return false;
    const ImageSizeType smallLimit = m_scale >= kLargeScale ? sizeType32 : sizeType24;
    m_displayMode = sizeIn > smallLimit ? LARGE_MODE : SMALL_MODE;
    vdConfig::Instance()->SetToolbarMode(m_displayMode);
    TBARPOSMAP positions;
    SaveToolbarPositions(positions);
    const bool deleted = DeleteAllGUIToolbars();
    if (deleted) {
        CreateToolbars();
        RestoreToolbarPositions(positions);
        DisplayToolbars();
        AdjustToolbarsPos(bInitNewToolbarsMode);
    }
    return deleted;
}

bool CToolbarManager::SaveToolbarChangesAndReload(const ToolbarDataMap& toolbarDataIn)
{
    if (!m_auiManager)
        return false;
    TBARPOSMAP positions;
    SaveToolbarPositions(positions);
    if (!DeleteAllGUIToolbars())
        return false;
    const ToolbarDataMap previous = m_toolbarDataMap;
    m_toolbarDataMap = toolbarDataIn;
    // A read-only file the user was told of keeps the changes for this run, as told; any other file that cannot
    // be written keeps the toolbars as they were, rather than leaving the frame without any.
    const bool kept = SaveToolbars() || m_fileReadOnly;
    if (!kept)
        m_toolbarDataMap = previous;
    CreateToolbars();
    RestoreToolbarPositions(positions);
    DisplayToolbars();
    return kept;
}

void CToolbarManager::SetToolbarsBestSize()
{
    if (!m_auiManager)
        return;
    for (const auto& [key, bar] : m_toolbarGUIMap) {
        wxAuiPaneInfo& pane = m_auiManager->GetPane(bar);
        if (pane.IsOk())
            pane.BestSize(bar->GetSize());
    }
}

void CToolbarManager::FixToolbarProperties()
{
    if (!m_auiManager)
        return;
    for (const auto& [key, toolbar] : m_toolbarDataMap) {
        wxAuiPaneInfo& pane = m_auiManager->GetPane(toolbar.m_toolbarName);
        if (!pane.IsOk())
            continue;
        if (toolbar.m_toolbarID == kMainToolbarId)
            SetMainToolbarPaneInfo(pane);
        else if (toolbar.m_toolbarID == kMergeToolbarId || toolbar.m_toolbarID == kDisplayToolbarId)
            SetMergeToolbarPaneInfo(pane);
    }
}

void CToolbarManager::UpdateMergeToolbar(int iMode)
{
    CToolbar* merge = FindToolbarByGUID(kMergeToolbarId);
    if (!merge)
        return;
    const bool toTable = korta_util::IsTableMode(iMode);
    const bool wasTable = merge->m_iLastUpdatedMode == VD_MODE_TABLE;
    if (toTable == wasTable)
        return;
    const MergeVariant& variant = VariantFor(toTable);
    for (int id : variant.removed)
        if (const int at = FirstItemWithCommand(*merge, id); at >= 0)
            merge->RemoveItem(static_cast<unsigned>(at));
    const int anchor = FirstItemWithCommand(*merge, variant.anchor);
    // Without the anchor the user's toolbar has no place for the other commands: it stays as it is now.
    if (anchor < 0)
        return;
    merge->RemoveItem(static_cast<unsigned>(anchor));
    unsigned pos = static_cast<unsigned>(anchor);
    for (const char* idName : variant.inserted) {
        CToolbarItem item;
        if (MakeItem(idName, item))
            merge->AddItem(item, pos++);
    }
    merge->m_iLastUpdatedMode = iMode;
    RefreshToolbar(*merge);
}
