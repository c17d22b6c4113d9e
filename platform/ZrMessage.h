#pragma once
// The one place that shows a message box. Core code calls ShowPlatformMessage; a program
// installs the widget box at start (platform_gui), and tests install a hook that records the
// message and answers without a window. With neither, the text goes to stderr and the box's
// default button is the answer, so nothing ever blocks on a box with no user watching.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

enum class TZrMsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class TZrMsgIcon { None, Information, Warning, Error, Question };

// Same numbers as the answers the programs compare against (OK 1, Cancel 2, ... Yes 6, No 7).
enum TZrMsgResult : int {
  ZrMsgNone = 0,
  ZrMsgOk = 1,
  ZrMsgCancel = 2,
  ZrMsgAbort = 3,
  ZrMsgRetry = 4,
  ZrMsgIgnore = 5,
  ZrMsgYes = 6,
  ZrMsgNo = 7,
};

struct TZrPlatformMessage {
  QString Text;
  QString Caption;  // empty: the program's default caption
  TZrMsgButtons Buttons = TZrMsgButtons::Ok;
  TZrMsgIcon Icon = TZrMsgIcon::None;
  int DefaultButton = 0;  // 0-based index among the buttons
};

using TZrMessageHandler = std::function<int(const TZrPlatformMessage&)>;

// Shows the message and returns the button pressed (a TZrMsgResult).
int ShowPlatformMessage(const TZrPlatformMessage& message);
int ShowPlatformMessage(const QString& text, const QString& caption = QString(),
                        TZrMsgButtons buttons = TZrMsgButtons::Ok, TZrMsgIcon icon = TZrMsgIcon::None);

// The answer a box gives when nobody can press a button: its default button.
int DefaultAnswerOf(const TZrPlatformMessage& message);

// The window handler (installed by the GUI layer). Returns the previous one.
TZrMessageHandler SetPlatformMessageHandler(TZrMessageHandler handler);
// A hook that takes precedence over the handler (tests). Returns the previous one.
TZrMessageHandler SetPlatformMessageHook(TZrMessageHandler hook);

// The system's reason for a failed file operation (an errno value) as the user reads it:
// Japanese for the reasons a save meets (no space, no permission, a read-only file system,
// ...), the system's own text for the others.
QString ZrSystemErrorText(int error);
// Why the system refuses to write the file, asked after a write that gave no reason of its own
// failed: the folder or the file not writable (EACCES, EROFS, ...), or a file system without
// space (ENOSPC); 0 when it tells none.
int ZrWriteRefusalOf(const QString& fileName);
// The second line of a failed save for the user: the reason ZrWriteRefusalOf finds, when it
// finds one, and the file.
QString ZrWriteRefusalLine(const QString& fileName);
// The same, with the error the failed write met as the reason when the folder tells none and
// that error is one of a refused write (no space, no permission, read-only, I/O, too big).
QString ZrWriteRefusalLine(const QString& fileName, int writeError);

// Test helper: while alive, every message is recorded and answered with `answer`
// (or, with ZrMsgNone, by the box's default button). Restores the previous hook on destruction.
class TZrMessageRecorder {
 public:
  explicit TZrMessageRecorder(int answer = ZrMsgNone);
  ~TZrMessageRecorder();
  TZrMessageRecorder(const TZrMessageRecorder&) = delete;
  TZrMessageRecorder& operator=(const TZrMessageRecorder&) = delete;

  void SetAnswer(int answer) { FAnswer = answer; }
  // Answers to give in order; after they run out, the fixed answer applies.
  void QueueAnswers(std::vector<int> answers);
  const std::vector<TZrPlatformMessage>& Messages() const { return FMessages; }
  QStringList Texts() const;
  int Count() const { return static_cast<int>(FMessages.size()); }
  void Clear() { FMessages.clear(); }

 private:
  int FAnswer;
  std::vector<int> FQueue;
  std::vector<TZrPlatformMessage> FMessages;
  TZrMessageHandler FPrevious;
};
