#pragma once

// Enumerations of the terminal, file-transfer and cloud-storage sub-connections, with their codes.
// Keep X11 headers out of any file that includes this one: None and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
// The terminal sub-connection (and the SSH gateway, FTP, SCP and WebDAV records that reuse a few).
#define TESSARY_MACRO_LIST_SOURCE(X) X(Vault, 0) X(Custom, 1)
TESSARY_ENUM(MacroListSource, TESSARY_MACRO_LIST_SOURCE)

#define TESSARY_PRIVATE_KEY_CERTIFICATE_TYPE(X) X(NoCertificate, 0) X(File, 1) X(Data, 2)
TESSARY_ENUM(PrivateKeyCertificateType, TESSARY_PRIVATE_KEY_CERTIFICATE_TYPE)

#define TESSARY_PROXY_MODE(X) X(None, 0) X(Link, 1) X(Custom, 2)
TESSARY_ENUM(ProxyMode, TESSARY_PROXY_MODE)

#define TESSARY_SERIAL_FLOW_CONTROL_MODE(X) X(Default, 0) X(None, 1) X(XONXOFF, 2) X(RTSCTS, 3) X(DSRDTR, 4)
TESSARY_ENUM(SerialFlowControlMode, TESSARY_SERIAL_FLOW_CONTROL_MODE)

#define TESSARY_SERIAL_PARITY_MODE(X) X(Default, 0) X(None, 1) X(Odd, 2) X(Even, 3) X(Mark, 4) X(Space, 5)
TESSARY_ENUM(SerialParityMode, TESSARY_SERIAL_PARITY_MODE)

#define TESSARY_SMART_CARD_CERTIFICATE_METHOD(X) X(CAPI, 0) X(PKCS, 1) X(Automatic, 2)
TESSARY_ENUM(SmartCardCertificateMethod, TESSARY_SMART_CARD_CERTIFICATE_METHOD)

#define TESSARY_SSH_ENGINE(X) X(Default, 0) X(V1, 1) X(V2, 2)
TESSARY_ENUM(SSHEngine, TESSARY_SSH_ENGINE)

#define TESSARY_SSH_GATEWAY_MODE(X) X(None, 0) X(Custom, 1) X(Linked, 2)
TESSARY_ENUM(SSHGatewayMode, TESSARY_SSH_GATEWAY_MODE)

#define TESSARY_TELNET_TERMINAL_DNS_LOOKUP_TYPE(X) X(Automatic, 0) X(Yes, 1) X(No, 2)
TESSARY_ENUM(TelnetTerminalDnsLookupType, TESSARY_TELNET_TERMINAL_DNS_LOOKUP_TYPE)

#define TESSARY_TELNET_TERMINAL_PROXY_TYPE(X) \
    X(None, 0) X(Socks4, 1) X(Socks5, 2) X(Http, 3) X(Telnet, 4) X(Local, 5)
TESSARY_ENUM(TelnetTerminalProxyType, TESSARY_TELNET_TERMINAL_PROXY_TYPE)

#define TESSARY_TERMINAL_ALGORITHM_SUPPORT_MODE(X) X(Default, 0) X(Custom, 1)
TESSARY_ENUM(TerminalAlgorithmSupportMode, TESSARY_TERMINAL_ALGORITHM_SUPPORT_MODE)

#define TESSARY_TERMINAL_AUTO_WRAP(X) X(Default, 0) X(On, 1) X(Off, 2)
TESSARY_ENUM(TerminalAutoWrap, TESSARY_TERMINAL_AUTO_WRAP)

#define TESSARY_TERMINAL_BACKSPACE_KEY_MODE(X) X(Default, 0) X(ControlH, 1) X(ControlQuestionMark, 2)
TESSARY_ENUM(TerminalBackspaceKeyMode, TESSARY_TERMINAL_BACKSPACE_KEY_MODE)

#define TESSARY_TERMINAL_BELL_MODE(X) X(Default, 0) X(None, 1) X(Sound, 2) X(Visual, 3) X(ChangeTabColor, 4)
TESSARY_ENUM(TerminalBellMode, TESSARY_TERMINAL_BELL_MODE)

#define TESSARY_TERMINAL_BOLD_TEXT(X) X(Default, 0) X(ChangeFont, 1) X(ChangeColor, 2) X(ChangeFontAndColor, 3)
TESSARY_ENUM(TerminalBoldText, TESSARY_TERMINAL_BOLD_TEXT)

#define TESSARY_TERMINAL_COLOR_MODE(X) X(Default, 0) X(Override, 1)
TESSARY_ENUM(TerminalColorMode, TESSARY_TERMINAL_COLOR_MODE)

#define TESSARY_TERMINAL_CURSOR_BLINK(X) X(Default, 0) X(On, 1) X(Off, 2)
TESSARY_ENUM(TerminalCursorBlink, TESSARY_TERMINAL_CURSOR_BLINK)

#define TESSARY_TERMINAL_CURSOR_KEY_MODE(X) X(Default, 0) X(Normal, 1) X(Application, 2)
TESSARY_ENUM(TerminalCursorKeyMode, TESSARY_TERMINAL_CURSOR_KEY_MODE)

#define TESSARY_TERMINAL_CURSOR_TYPE(X) X(Default, 0) X(Block, 1) X(Underline, 2) X(VerticalLine, 3)
TESSARY_ENUM(TerminalCursorType, TESSARY_TERMINAL_CURSOR_TYPE)

#define TESSARY_TERMINAL_DISCONNECT_ACTION(X) X(Default, 0) X(Close, 1) X(KeepOpen, 2) X(Reconnect, 3)
TESSARY_ENUM(TerminalDisconnectAction, TESSARY_TERMINAL_DISCONNECT_ACTION)

#define TESSARY_TERMINAL_ENCODING(X) \
    X(Default, 0) X(UseFontEncoding, 1) X(UTF_8, 2) X(ISO_8859_1, 3) X(ISO_8859_2, 4) X(ISO_8859_3, 5) \
    X(ISO_8859_4, 6) X(ISO_8859_5, 7) X(ISO_8859_6, 8) X(ISO_8859_7, 9) X(ISO_8859_8, 10) X(ISO_8859_9, 11) \
    X(ISO_8859_10, 12) X(ISO_8859_11, 13) X(ISO_8859_13, 14) X(ISO_8859_14, 15) X(ISO_8859_15, 16) \
    X(ISO_8859_16, 17) X(KOI8_U, 18) X(KOI8_R, 19) X(HP_ROMAN8, 20) X(VSCII, 21) X(DEC_MCS, 22) X(Win1250, 23) \
    X(Win1251, 24) X(Win1252, 25) X(Win1253, 26) X(Win1254, 27) X(Win1255, 28) X(Win1256, 29) X(Win1257, 30) \
    X(Win1258, 31) X(CP437, 32) X(CP620, 33) X(CP819, 34) X(CP852, 35) X(CP878, 36) X(CP932, 37) X(EUCJP, 38) \
    X(CP936, 39) X(CP850, 40)
TESSARY_ENUM(TerminalEncoding, TESSARY_TERMINAL_ENCODING)

#define TESSARY_TERMINAL_FONT_MODE(X) X(Default, 0) X(Override, 1)
TESSARY_ENUM(TerminalFontMode, TESSARY_TERMINAL_FONT_MODE)

#define TESSARY_TERMINAL_FONT_QUALITY(X) X(Default, 0) X(AntiAliased, 1) X(NonAntiAliased, 2) X(ClearType, 3)
TESSARY_ENUM(TerminalFontQuality, TESSARY_TERMINAL_FONT_QUALITY)

#define TESSARY_TERMINAL_FUNCTION_KEYS_MODE(X) \
    X(Default, 0) X(EscN, 1) X(Linux, 2) X(XtermR6, 3) X(VT400, 4) X(VT100Plus, 5) X(SCO, 6) X(Common, 7) \
    X(Alternative, 8) X(HpUx, 9) X(Linux220, 10) X(LinuxAlternative, 11) X(Pick, 12) X(VT52, 13) X(Wyse, 14) \
    X(Xterm, 15)
TESSARY_ENUM(TerminalFunctionKeysMode, TESSARY_TERMINAL_FUNCTION_KEYS_MODE)

#define TESSARY_TERMINAL_HOME_END_KEY_MODE(X) X(Default, 0) X(Standard, 1) X(Rxvt, 2)
TESSARY_ENUM(TerminalHomeEndKeyMode, TESSARY_TERMINAL_HOME_END_KEY_MODE)

#define TESSARY_TERMINAL_KEYPAD_MODE(X) X(Default, 0) X(Enable, 1) X(Disable, 2)
TESSARY_ENUM(TerminalKeypadMode, TESSARY_TERMINAL_KEYPAD_MODE)

#define TESSARY_TERMINAL_LOCAL_ECHO(X) X(Default, 0) X(Auto, 1) X(On, 2) X(Off, 3)
TESSARY_ENUM(TerminalLocalEcho, TESSARY_TERMINAL_LOCAL_ECHO)

#define TESSARY_TERMINAL_LOG_MODE(X) X(Event, 0) X(AllPrintableOutput, 1)
TESSARY_ENUM(TerminalLogMode, TESSARY_TERMINAL_LOG_MODE)

#define TESSARY_TERMINAL_LOG_OVERWRITE_MODE(X) X(Default, 0) X(Prompt, 1) X(Append, 2) X(Overwrite, 3)
TESSARY_ENUM(TerminalLogOverwriteMode, TESSARY_TERMINAL_LOG_OVERWRITE_MODE)

#define TESSARY_TERMINAL_LOG_PATH_TYPE(X) X(Default, 0) X(Custom, 1) X(Global, 2)
TESSARY_ENUM(TerminalLogPathType, TESSARY_TERMINAL_LOG_PATH_TYPE)

#define TESSARY_TERMINAL_MINIMUM_DIFFIE_HELLMAN_KEY_SIZE_MODE(X) X(Default, 0) X(Custom, 1)
TESSARY_ENUM(TerminalMinimumDiffieHellmanKeySizeMode, TESSARY_TERMINAL_MINIMUM_DIFFIE_HELLMAN_KEY_SIZE_MODE)

#define TESSARY_TERMINAL_MOUSE_CLICK_MODE(X) X(Default, 0) X(Windows, 1) X(Compromise, 2) X(XTerm, 3)
TESSARY_ENUM(TerminalMouseClickMode, TESSARY_TERMINAL_MOUSE_CLICK_MODE)

#define TESSARY_TERMINAL_SELECTION_TYPE(X) X(Normal, 0) X(BackgroundOnly, 1) X(Reverse, 2)
TESSARY_ENUM(TerminalSelectionType, TESSARY_TERMINAL_SELECTION_TYPE)

#define TESSARY_TERMINAL_SIZE(X) X(Default, 0) X(FixedSize, 1)
TESSARY_ENUM(TerminalSize, TESSARY_TERMINAL_SIZE)

#define TESSARY_TERMINAL_SYNTAX_HIGHLIGHTING_CONFIGURATION_MODE(X) \
    X(Default, 0) X(LocalConfigurationDefault, 1) X(SystemSettingsDefault, 2) X(Linked, 3) X(Custom, 4)
TESSARY_ENUM(TerminalSyntaxHighlightingConfigurationMode, TESSARY_TERMINAL_SYNTAX_HIGHLIGHTING_CONFIGURATION_MODE)

#define TESSARY_X11_AUTHENTICATION_PROTOCOL(X) X(Default, 0) X(MITMagicCookie1, 1) X(XDMAuthorization1, 2)
TESSARY_ENUM(X11AuthenticationProtocol, TESSARY_X11_AUTHENTICATION_PROTOCOL)

// Terminal port forwards, key maps and syntax highlighting.
#define TESSARY_PORT_FORWARD_MODE(X) X(Local, 0) X(Remote, 1) X(Dynamic, 2)
TESSARY_ENUM(PortForwardMode, TESSARY_PORT_FORWARD_MODE)

#define TESSARY_TERMINAL_CUSTOM_KEY_MAP_MODIFIER(X) \
    X(None, 0) X(Ctrl, 1) X(Alt, 2) X(Shift, 3) X(CtrlAlt, 4) X(CtrlShift, 5) X(AltShift, 6) X(CtrlAltShift, 7)
TESSARY_ENUM(TerminalCustomKeyMapModifier, TESSARY_TERMINAL_CUSTOM_KEY_MAP_MODIFIER)

#define TESSARY_TERMINAL_SYNTAX_HIGHLIGHTING_COLOR_VALUE(X) \
    X(Black, 0) X(Red, 1) X(Green, 2) X(Yellow, 3) X(Blue, 4) X(Magenta, 5) X(Cyan, 6) X(White, 7) \
    X(BlackBold, 8) X(RedBold, 9) X(GreenBold, 10) X(YellowBold, 11) X(BlueBold, 12) X(MagentaBold, 13) \
    X(CyanBold, 14) X(WhiteBold, 15) X(Custom, 16) X(Transparent, 17)
TESSARY_ENUM(TerminalSyntaxHighlightingColorValue, TESSARY_TERMINAL_SYNTAX_HIGHLIGHTING_COLOR_VALUE)
#define TESSARY_TERMINAL_CUSTOM_KEY_MAP_KEY(X) \
    X(Delete, 0) X(Escape, 1) X(Enter, 2) X(Up, 3) X(Down, 4) X(Right, 5) X(Left, 6) X(Backspace, 7) \
    X(PageUp, 8) X(PageDown, 9) X(Home, 10) X(End, 11) X(Tab, 12) X(Insert, 13) X(NumLock, 14) X(Pause, 15) \
    X(F1, 16) X(F2, 17) X(F3, 18) X(F4, 19) X(F5, 20) X(F6, 21) X(F7, 22) X(F8, 23) X(F9, 24) X(F10, 25) \
    X(F11, 26) X(F12, 27)
TESSARY_ENUM(TerminalCustomKeyMapKey, TESSARY_TERMINAL_CUSTOM_KEY_MAP_KEY)

// Windows Terminal launch contexts.
#define TESSARY_WINDOWS_TERMINAL_PROFILE_MODE(X) X(Default, 0) X(Custom, 1) X(Link, 2)
TESSARY_ENUM(WindowsTerminalProfileMode, TESSARY_WINDOWS_TERMINAL_PROFILE_MODE)

// iTerm.
#define TESSARY_I_TERM_CURSOR_TYPE(X) X(Box, 0) X(Underline, 1) X(Bar, 2)
TESSARY_ENUM(ITermCursorType, TESSARY_I_TERM_CURSOR_TYPE)

#define TESSARY_I_TERM_OPTION_KEY_TYPE(X) X(Normal, 0) X(Meta, 1) X(Esc, 2)
TESSARY_ENUM(ITermOptionKeyType, TESSARY_I_TERM_OPTION_KEY_TYPE)

#define TESSARY_I_TERM_PROTOCOL_TYPE(X) X(Command, 0) X(SSH, 1) X(Telnet, 2) X(Serial, 3)
TESSARY_ENUM(ITermProtocolType, TESSARY_I_TERM_PROTOCOL_TYPE)

#define TESSARY_BITS_PER_BYTE(X) X(cs7, 0) X(cs8, 1)
TESSARY_ENUM(BitsPerByte, TESSARY_BITS_PER_BYTE)

// PuTTY and the other Telnet-style applications.
#define TESSARY_PUTTY_APPLICATION(X) X(Putty, 0) X(PLink, 1) X(Configured, 2) X(Kitty, 3)
TESSARY_ENUM(PuttyApplication, TESSARY_PUTTY_APPLICATION)

#define TESSARY_PUTTY_PROTOCOL_TYPE(X) X(Default, 0) X(SSH, 1) X(Telnet, 2) X(RLogin, 3) X(RAW, 4) X(Serial, 5)
TESSARY_ENUM(PuttyProtocolType, TESSARY_PUTTY_PROTOCOL_TYPE)

#define TESSARY_TELNET_AUTO_WRAP_MODE(X) X(Off, 0) X(On, 1) X(Dos, 2)
TESSARY_ENUM(TelnetAutoWrapMode, TESSARY_TELNET_AUTO_WRAP_MODE)

#define TESSARY_TELNET_BACKSPACE_SEQUENCE(X) X(Backspace, 0) X(Del, 1)
TESSARY_ENUM(TelnetBackspaceSequence, TESSARY_TELNET_BACKSPACE_SEQUENCE)

#define TESSARY_TELNET_COLOR_SCHEME(X) X(None, 0) X(Monochrome, 1) X(Color, 2) X(Custom, 3) X(CustomRGB, 4)
TESSARY_ENUM(TelnetColorScheme, TESSARY_TELNET_COLOR_SCHEME)

#define TESSARY_TELNET_COLORS(X) \
    X(Black, 0) X(DarkRed, 1) X(Green, 2) X(Yellow, 3) X(Blue, 4) X(DarkMagenta, 5) X(Cyan, 6) X(LightGray, 7) \
    X(DarkGray, 8) X(Red, 9) X(LightGreen, 10) X(LightYellow, 11) X(LightBlue, 12) X(Magenta, 13) \
    X(LightCyan, 14) X(White, 15)
TESSARY_ENUM(TelnetColors, TESSARY_TELNET_COLORS)

#define TESSARY_TELNET_CURSOR_KEY_MODE(X) X(Normal, 0) X(Application, 1)
TESSARY_ENUM(TelnetCursorKeyMode, TESSARY_TELNET_CURSOR_KEY_MODE)

#define TESSARY_TELNET_FUNCTION_KEYS_MODE(X) \
    X(CommonExtended, 0) X(Common, 1) X(Linux, 2) X(XtermR6, 3) X(VT400, 4) X(VT100Plus, 5) X(Sco, 6) \
    X(CommonAlternative, 7) X(VT52, 8) X(LinuxAlternative, 9) X(ScoAlternative, 10) X(Wyse60, 11) X(HpUx, 12) \
    X(Pick, 13)
TESSARY_ENUM(TelnetFunctionKeysMode, TESSARY_TELNET_FUNCTION_KEYS_MODE)

#define TESSARY_TELNET_HOME_END_KEYS_MODE(X) X(Standard, 0) X(Rxvt, 1)
TESSARY_ENUM(TelnetHomeEndKeysMode, TESSARY_TELNET_HOME_END_KEYS_MODE)

#define TESSARY_TELNET_NEW_LINE_SEQUENCE(X) X(CR, 0) X(CRLF, 1)
TESSARY_ENUM(TelnetNewLineSequence, TESSARY_TELNET_NEW_LINE_SEQUENCE)

#define TESSARY_TELNET_PROXY_TYPE(X) X(None, 0) X(Socks4, 1) X(Socks4a, 2) X(Socks5, 3) X(HttpConnect, 4)
TESSARY_ENUM(TelnetProxyType, TESSARY_TELNET_PROXY_TYPE)

#define TESSARY_TELNET_RECORDING_MODE(X) \
    X(ContextMenu, 0) X(SpecificFileName, 1) X(SpecificLogFileName, 2) X(NoRecording, 3)
TESSARY_ENUM(TelnetRecordingMode, TESSARY_TELNET_RECORDING_MODE)

// Proxy tunnels.
#define TESSARY_PROXY_TUNNEL_USAGE(X) X(Default, 0) X(PortForward, 1) X(SSHShell, 2) X(Website, 3)
TESSARY_ENUM(ProxyTunnelUsage, TESSARY_PROXY_TUNNEL_USAGE)

// File transfer.
#define TESSARY_FTP_PROTOCOL(X) \
    X(Ftp, 0) X(SFtp, 1) X(SCP, 2) X(Ftps, 3) X(Ftpes, 4) X(Session, 5) X(Http, 6) X(Https, 7) X(AmazonS3, 8)
TESSARY_ENUM(FtpProtocol, TESSARY_FTP_PROTOCOL)

#define TESSARY_FTP_ENCRYPTION(X) \
    X(NoEncryption, 0) X(ImplicitEncryption, 1) X(ExplicitSSLEncryption, 2) X(ExplicitTLSEncryption, 3)
TESSARY_ENUM(FtpEncryption, TESSARY_FTP_ENCRYPTION)

#define TESSARY_FTP_APPLICATION(X) X(Default, 0) X(Filezilla, 1) X(WinSCP, 2) X(Configured, 3)
TESSARY_ENUM(FtpApplication, TESSARY_FTP_APPLICATION)

#define TESSARY_FTP_PROXY_TYPE(X) \
    X(Socks4, 0) X(Socks4a, 1) X(Socks5, 2) X(HttpConnect, 3) X(FtpSite, 4) X(FtpUser, 5) X(FtpOpen, 6)
TESSARY_ENUM(FtpProxyType, TESSARY_FTP_PROXY_TYPE)

#define TESSARY_FTP_SECURITY_TYPE(X) X(NoSecurity, 0) X(ExplicitTLSorSSL, 1) X(ImplicitTLSorSSL, 2)
TESSARY_ENUM(FtpSecurityType, TESSARY_FTP_SECURITY_TYPE)

#define TESSARY_FTP_TRANSFER_TYPE(X) X(Ascii, 0) X(Binary, 1)
TESSARY_ENUM(FtpTransferType, TESSARY_FTP_TRANSFER_TYPE)

#define TESSARY_FTP_LOGGING_LEVEL(X) X(Info, 0) X(Debug, 1) X(Verbose, 2) X(ErrorOnly, 3)
TESSARY_ENUM(FtpLoggingLevel, TESSARY_FTP_LOGGING_LEVEL)

#define TESSARY_FTP_ALLOWED_SUITE(X) X(AllCiphers, 0) X(SecureOnly, 1)
TESSARY_ENUM(FtpAllowedSuite, TESSARY_FTP_ALLOWED_SUITE)

#define TESSARY_PROTOCOLS_SERVER_TYPE(X) X(Automatic, 0) X(Windows, 1) X(Unix, 2) X(None, 3)
TESSARY_ENUM(ProtocolsServerType, TESSARY_PROTOCOLS_SERVER_TYPE)

// Cloud storage and file browsing.
#define TESSARY_S3_PROVIDER_TYPE(X) X(AmazonAws, 0) X(GreenQloud, 1) X(HostEurope, 2) X(Custom, 3)
TESSARY_ENUM(S3ProviderType, TESSARY_S3_PROVIDER_TYPE)

#define TESSARY_AUTHENTICATION_FLOW_TYPES(X) X(UsernamePasswordFlow, 0) X(WebServerWithPkceFlow, 1)
TESSARY_ENUM(AuthenticationFlowTypes, TESSARY_AUTHENTICATION_FLOW_TYPES)

#define TESSARY_FILE_VIEW_STYLE(X) \
    X(Details, 0) X(ExtraLargeIcons, 1) X(LargeIcons, 2) X(MediumIcons, 3) X(SmallIcons, 4) X(List, 5) \
    X(ThumbNails, 6)
TESSARY_ENUM(FileViewStyle, TESSARY_FILE_VIEW_STYLE)
// clang-format on

}  // namespace tessary::schema
