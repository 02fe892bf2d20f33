// Walks over libxml2 node trees: finding elements by name, gathering text and paragraphs, reading attributes.
#pragma once

#include <string>
#include <vector>

#include <libxml/tree.h>

// Document dialects of the content walks.
inline constexpr int kXmlWordProcessing = 1; // text runs in "t", pictures in "drawing"
inline constexpr int kXmlOpenDocument = 2;   // paragraphs "p", headings "h", pictures in "image"

// The first element, in document order, named psNodeName (ignoring case and namespace prefix) among the
// node, its descendants, its following siblings and theirs; null when none or an argument is null.
xmlNode* FindXmlMode(xmlNode* pParentNode, const char* psNodeName);

// Appends the text under the node and its following siblings to sContent (only text whose parent is
// named pContentMarker, when one is given) and notes pictures in bDrawingFound. True when sContent is
// not empty afterwards.
bool FindXmlContent(int iFileType, xmlNode* pParentNode, std::string& sContent, const char* pContentMarker,
                    bool& bDrawingFound);

// Appends every paragraph element ("p", and for OpenDocument also "h") in document order; always true.
bool FindParagraphs(int iFileType, xmlNode* pParentNode, std::vector<xmlNode*>& vParagraphs);

// The attribute's value as wide text; with bLookNext the following siblings are asked in turn when the
// node lacks it. Empty when nothing has it.
std::wstring KORTA_xmlGetProp(xmlNode* pProp, const char* pcszProp, bool bLookNext);
