/*
 * Turns a load failure into the text of the start-up error box: a fixed first sentence, an empty
 * line and a reason chosen by the failure's kind. For most kinds the loader's own words follow in
 * parentheses if there are any. It loads nothing itself and works from the failure it is given.
 */
#include "libraryproblem.h"

#include <QCoreApplication>

namespace libraryproblem {

QString startText(const PieceLibrary::Failure &failure)
{
    using Kind = PieceLibrary::Failure::Kind;
    const QString library = QString::fromLatin1(PieceLibrary::kLibraryName);
    const QString detail = QString::fromStdString(failure.detail);
    QString reason;
    switch (failure.kind) {
    case Kind::NotFound:
        //: %1 the piece library's file name
        reason = QCoreApplication::translate(
                     "LibraryProblem",
                     "The piece library %1 was found neither beside the program, nor in ../lib, nor on the "
                     "system's library path.")
                     .arg(library);
        break;
    case Kind::NotLoadable:
        //: %1 the piece library's file name
        reason = QCoreApplication::translate(
                     "LibraryProblem",
                     "The piece library %1 is there but cannot be loaded: it may be damaged or built for "
                     "another system.")
                     .arg(library);
        break;
    // Returns at once, because here `detail` is a function name that belongs inside the sentence
    // and not in parentheses after it. Passing both values in one `arg` call keeps a "%" sequence
    // in the first from being replaced by the second.
    case Kind::ExportMissing:
        //: %1 the piece library's file name, %2 the function it lacks
        return QCoreApplication::translate("LibraryProblem", "The game cannot start.")
            + QStringLiteral("\n\n")
            + QCoreApplication::translate(
                  "LibraryProblem",
                  "The piece library %1 lacks the function %2 that the game needs: it is an older "
                  "library or another one.")
                  .arg(library, detail);
    case Kind::None:
        //: %1 the piece library's file name
        reason = QCoreApplication::translate("LibraryProblem", "The piece library %1 cannot be used.")
                     .arg(library);
        break;
    }
    // An empty detail would leave a pair of empty parentheses.
    if (!detail.isEmpty())
        reason = QCoreApplication::translate("LibraryProblem", "%1 (%2)",
                                             "a reason, then the system's own words for it")
                     .arg(reason, detail);
    return QCoreApplication::translate("LibraryProblem", "The game cannot start.") + QStringLiteral("\n\n")
        + reason;
}

} // namespace libraryproblem
