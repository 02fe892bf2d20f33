// The width of a combo box that lists the sync rule sets by name.
#pragma once

#include "folders/SyncRules.h"

class wxComboBox;

// Fixes the combo box's width to the widest rule-set name in its font (at least 160 pixels) plus the text
// height and a margin, for the arrow; its height stays. Nothing without a combo box or without rule sets.
void GetDefaultRulesWidth(wxComboBox* pCombobox, const vSyncRules& rules);
