/*
 * Runs the modal dialog that asks for a player's name. askName() keeps the result in a local
 * PromptState and passes its address to promptProc(), which stores it with the dialog; onOk()
 * writes the name there before ending the dialog.
 */
#include "name_prompt.h"

#include "high_score_texts.h"
#include "resource_ids.h"
#include "utf16_text.h"

namespace kevora {

namespace {

// The longest name the field takes: the most an edit control holds by default,
// and what the table keeps of a longer name.
constexpr int kNameLimit = 32767;

struct PromptState {
    std::wstring name;
};

void onInit(HWND dialog)
{
    SetWindowTextW(dialog, toUtf16(kHighscoreTitle).c_str());
    SetDlgItemTextW(dialog, IDC_PROMPT_TEXT, toUtf16(kNamePromptText).c_str());
    SendDlgItemMessageW(dialog, IDC_NAME_FIELD, EM_SETLIMITTEXT, kNameLimit, 0);
    SetFocus(GetDlgItem(dialog, IDC_NAME_FIELD));
}

void onOk(HWND dialog, PromptState& state)
{
    HWND field = GetDlgItem(dialog, IDC_NAME_FIELD);
    // One character more than the text, for the null that GetWindowTextW adds: a name of 3 needs
    // 4, and the resize below cuts it back to 3.
    std::wstring text(std::size_t(GetWindowTextLengthW(field)) + 1, L'\0');
    const int length = GetWindowTextW(field, text.data(), int(text.size()));
    text.resize(std::size_t(length > 0 ? length : 0));
    state.name = std::move(text);
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK promptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        onInit(dialog);
        return FALSE;  // the focus is set already
    case WM_COMMAND: {
        auto* state = reinterpret_cast<PromptState*>(GetWindowLongPtrW(dialog, DWLP_USER));
        // The pointer is null until WM_INITDIALOG has stored it.
        if (LOWORD(wParam) == IDOK && state != nullptr) {
            onOk(dialog, *state);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

std::wstring askName(HINSTANCE instance, HWND owner)
{
    PromptState state;
    // Returns only once the dialog has ended, so state outlives each use of its address.
    // Cancelling leaves the name empty.
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_NAME_PROMPT), owner, &promptProc,
                    reinterpret_cast<LPARAM>(&state));
    return state.name;
}

}  // namespace kevora
