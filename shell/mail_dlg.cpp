// The "Compose email" window and the encoding of its "mailto:" link.
#include "shell/mail_dlg.h"

#include <cstdint>

#include "core/model/options.h"
#include "platform/shell.h"

namespace {

// The URI unreserved characters; the callers percent-encode every other byte.
bool IsUnreserved(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Uses upper-case hex, high nibble first: byte 0x2F gives "%2F".
void AppendEscaped(std::string& out, std::uint8_t byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// The address part keeps its "@"; everything else is encoded as in the fields.
std::string EncodeAddress(const std::string& address) {
    std::string out;
    for (const char ch : address) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (IsUnreserved(c) || c == '@')
            out += ch;
        else
            AppendEscaped(out, c);
    }
    return out;
}

// Built once through PrepmailTemplate. The kIdSendTo label starts empty and gets its text from
// sendTo in DoDataExchange.
DialogTemplate MakePrepmailTemplate() {
    using K = ControlKind;
    DialogTemplate t;
    t.id = CPrepmailDlg::kIdd;
    t.caption = "Compose email";
    t.width = 300;
    t.height = 176;
    const auto label = [](const char* text, DialogRect rect) {
        return ControlTemplate{kIdStatic, K::Static, text, rect, 0};
    };
    t.controls = {
        label("Launch your email program, and copy/paste these lines.", {10, 8, 280, 8}),
        {CPrepmailDlg::kIdSendTo, K::Static, "", {10, 24, 40, 8}, 0},
        {CPrepmailDlg::kIdRecipient, K::Edit, "", {54, 22, 236, 12}, ctl::kTabStop},
        label("Subject:", {10, 40, 40, 8}),
        {CPrepmailDlg::kIdSubject, K::Edit, "", {54, 38, 236, 12}, ctl::kTabStop},
        label("Body:", {10, 56, 40, 8}),
        {CPrepmailDlg::kIdBody,
         K::Edit,
         "",
         {54, 54, 236, 44},
         ctl::kMultiLine | ctl::kVerticalScroll | ctl::kTabStop},
        label("Or launch your email program directly (without using Word as email editor):",
              {10, 108, 280, 8}),
        {CPrepmailDlg::kIdLaunchMail,
         K::Button,
         "Launch Mail Application",
         {10, 122, 100, 14},
         ctl::kTabStop},
        {kIdOk, K::Button, "OK", {184, 154, 50, 14}, ctl::kDefault | ctl::kTabStop},
        {kIdCancel, K::Button, "Cancel", {240, 154, 50, 14}, ctl::kTabStop},
    };
    return t;
}

}  // namespace

std::string PercentEncodeMailText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        // Skipping the "\r" of a "\r\n" pair lets the "\n" produce the only line end, so "a\r\nb"
        // gives "a%0D%0Ab". A lone "\r" still becomes a full line end.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one line end
        if (c == '\n' || c == '\r') {
            out += "%0D%0A";
        } else if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            // ASCII punctuation and control bytes take one escape, such as "%20" for a blank.
            // Bytes from 0x80 up take the two-byte UTF-8 form: 0xE9 gives 0xC3 then 0xA9, written
            // "%C3%A9".
            AppendEscaped(out, c);
        } else {
            // The game's texts are Latin-1; mail links carry UTF-8.
            AppendEscaped(out, static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            AppendEscaped(out, static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The address keeps "@", but the subject and body encode "&", "?" and "=". A text typed with them
// therefore cannot end its part early or start a new one.
std::string MailtoLink(const std::string& recipient, const std::string& subject,
                       const std::string& body) {
    return "mailto:" + EncodeAddress(recipient) + "?subject=" + PercentEncodeMailText(subject) +
           "&body=" + PercentEncodeMailText(body);
}

// The function-local static is built on the first call only and lasts to the end of the program,
// so every dialog shares one template.
const DialogTemplate& PrepmailTemplate() {
    static const DialogTemplate t = MakePrepmailTemplate();
    return t;
}

CPrepmailDlg::CPrepmailDlg(platform::Shell& shell) : CDialog(PrepmailTemplate()), shell_(shell) {}

// With save true, the four controls' texts are copied into the public fields; with false, the
// fields go into the controls. No value is checked, so it always answers true.
bool CPrepmailDlg::DoDataExchange(bool save) {
    struct Binding {
        int id;
        std::string* text;
    };
    const Binding bindings[] = {
        {kIdSubject, &subject}, {kIdBody, &body}, {kIdRecipient, &recipient}, {kIdSendTo, &sendTo}};
    for (const Binding& b : bindings) {
        if (save)
            *b.text = GetText(b.id);
        else
            SetText(b.id, *b.text);
    }
    return true;
}

// The fields, as the caller set them, are copied before the base class starts the window. Text
// typed into the controls later never reaches OnLaunchMail.
bool CPrepmailDlg::OnInitDialog() {
    openedSubject_ = subject;
    openedBody_ = body;
    openedRecipient_ = recipient;
    CDialog::OnInitDialog();
    // The window's opacity follows the transparency setting.
    SetOpacity(g_transparencyPercent);
    return true;
}

// Only a click on the launch button is handled here; this override ignores every other command.
void CPrepmailDlg::OnCommand(int controlId, Notification code) {
    if (controlId == kIdLaunchMail && code == Notification::Clicked) OnLaunchMail();
}

void CPrepmailDlg::OnLaunchMail() {
    // Without a mail program the lines stay in the window to be copied.
    shell_.OpenMail(MailtoLink(openedRecipient_, openedSubject_, openedBody_));
}
