#pragma once
// Texts of the link and program buttons, the send-scan window and the scan
// upload (English text set, UTF-8).
namespace ostrevik::txt {

// Program buttons.
inline constexpr const char* ProgramProblem = "Problem where you installed Pelorn or definitions in ostrevik.ini file! ";
inline constexpr const char* DefinitionHintStart = "You can define button shortcut in ostrevik.ini, e.g.\n"
                                                   "Link13=C:\\Kestrowe\\Pelorn\\Dravix.exe Dravix\n"
                                                   "or: Link13=";
inline constexpr const char* DefinitionHintEnd = " Videos";

// The send-scan window.
inline constexpr const char* SendScanCaption = "Enter your data - Send Fullsweep";
inline constexpr const char* EmailUsedBefore = "E-mail used before";
inline constexpr const char* ChooseFullsweepFiles = "3) Choose fullsweep file(s)";
inline constexpr const char* SendLoadedFullsweep = "Send file if an fullsweep is loaded";
inline constexpr const char* EnterEmail = "1) Enter your e-mail:";
inline constexpr const char* EnterInformation = "2) Enter information:";
inline constexpr const char* SendSteps = "1) Enter e-mail, 2) Information and 3) Choose file";
inline constexpr const char* SendInvitation = "Send your Fullsweep files to help with Pelorn development!";
inline constexpr const char* NotForSupport = "This is not for support!, please use Kestrowe forum: ";
inline constexpr const char* GoToForum = "Go to forum";
inline constexpr const char* MustWriteEmail = "You must write your e-mail!";

// The upload.
inline constexpr const char* ConfirmSendStart = "Do you wish to send the following:";
inline constexpr const char* ConfirmSendQuestion = "To Brondel ? - If so then press [Yes]";
inline constexpr const char* SentToBrondel = "file(s) have successfully been send to Brondel";
inline constexpr const char* ThankYou = "Thank you very much.";
inline constexpr const char* MaxFiveFiles = "You can max upload 5 chosen fullsweep files!";
inline constexpr const char* SendingFile = "Sending %s";
inline constexpr const char* BytesSent = "%s of %s bytes sent";

}  // namespace ostrevik::txt
