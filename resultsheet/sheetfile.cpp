#include "sheetfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Capacitores::SheetFile {

namespace {

// The hidden file being written, for the handler of a signal that ends the
// program: a fixed buffer, since a handler may not allocate.
char pending[PATH_MAX + 1];
volatile sig_atomic_t havePending = 0;

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, endingSignals.size()> previousActions{};

extern "C" void removePending(int signal)
{
    if (havePending)
        ::unlink(pending);
    havePending = 0;
    // The program then ends as that signal would have ended it: the action
    // it had before comes back and takes the signal once this returns.
    for (size_t i = 0; i < endingSignals.size(); ++i) {
        if (endingSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    }
    ::raise(signal);
}

// While the hidden file exists, a signal that ends the program removes it
// first. A signal the program ignores stays ignored.
class PendingFile
{
public:
    PendingFile()
    {
        struct sigaction action {};
        action.sa_handler = &removePending;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < endingSignals.size(); ++i) {
            ::sigaction(endingSignals[i], nullptr, &previousActions[i]);
            m_caught[i] = previousActions[i].sa_handler != SIG_IGN;
            if (m_caught[i])
                ::sigaction(endingSignals[i], &action, nullptr);
        }
    }
    ~PendingFile()
    {
        forget(true);
        for (size_t i = 0; i < endingSignals.size(); ++i) {
            if (m_caught[i])
                ::sigaction(endingSignals[i], &previousActions[i], nullptr);
        }
    }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Makes the hidden file in `folder`; -1 with errno set where it cannot.
    int create(const QByteArray &folder)
    {
        const QByteArray name = folder + "/.capacitores-XXXXXX.pdf";
        if (name.size() > PATH_MAX) {
            errno = ENAMETOOLONG;
            return -1;
        }
        std::memcpy(pending, name.constData(), size_t(name.size()) + 1);
        havePending = 1;
        const int fd = ::mkostemps(pending, 4, O_CLOEXEC);
        if (fd < 0)
            havePending = 0;
        return fd;
    }
    const char *path() const { return pending; }
    // The file took its final name, or is to go.
    void forget(bool remove)
    {
        if (havePending && remove)
            ::unlink(pending);
        havePending = 0;
    }

private:
    std::array<bool, endingSignals.size()> m_caught{};
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *from = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, from, size_t(std::min<qsizetype>(left, 1 << 20)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        from += written;
        left -= written;
    }
    return true;
}

// Gives the complete file its name; EEXIST where the name was to be free and
// is not.
bool putInPlace(const char *from, const char *to, Existing existing)
{
    if (existing == Existing::Replace)
        return ::rename(from, to) == 0;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // A file system that cannot rename without replacing: a second name,
    // which is refused where one exists, then the first one goes.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    // Nor has it links (a memory stick's FAT): the name is taken first by an
    // empty file, which only this program can have made, then replaced.
    const int claim = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (claim < 0)
        return false;
    ::close(claim);
    if (::rename(from, to) == 0)
        return true;
    const int error = errno;
    ::unlink(to);
    errno = error;
    return false;
}

QString problemOf(int error, const QString &path, Existing existing, const Document &document)
{
    const QString the =
        (document.feminine ? QStringLiteral("a ") : QStringLiteral("o ")) + document.noun;
    const QString elsewhere = QStringLiteral(" Escolha outro lugar para salvar %1.").arg(the);
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        if (!QFileInfo(path).absoluteDir().exists())
            return QStringLiteral("A pasta escolhida não existe mais.") + elsewhere;
        break;
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("Não há permissão para gravar nessa pasta.") + elsewhere;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Não foi possível gravar %1 %2: o disco está cheio.")
                   .arg(the,
                        document.feminine ? QStringLiteral("inteira") : QStringLiteral("inteiro"))
            + elsewhere;
    case EEXIST:
    case ENOTEMPTY:
        if (existing == Existing::Keep && QFileInfo(path).isSymLink())
            return QStringLiteral("Nesse lugar já há um atalho com esse nome. Escolha outro "
                                  "nome para %1.")
                .arg(the);
        if (existing == Existing::Keep && !QFileInfo(path).isDir())
            return (document.feminine
                        ? QStringLiteral("Outra %1 acabou de ser salva com esse nome nessa pasta. ")
                        : QStringLiteral(
                            "Outro %1 acabou de ser salvo com esse nome nessa pasta. "))
                       .arg(document.noun)
                + QStringLiteral("Escolha outro nome para %1.").arg(the);
        [[fallthrough]];
    case EISDIR:
        return QStringLiteral("Já há uma pasta com esse nome. Escolha outro nome para %1.")
            .arg(the);
    default: break;
    }
    return QStringLiteral("Não foi possível gravar %1 nesse lugar.").arg(the) + elsewhere;
}

Saved failed(int error, const char *step, const QString &path, Existing existing,
             const Document &document)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    qWarning().noquote() << QStringLiteral("The %1 could not be saved as \"%2\" (%3): %4")
                                .arg(QLatin1String(document.logName), path, QLatin1String(step),
                                     reason);
    return {false, problemOf(error, path, existing, document), reason};
}

} // namespace

Saved save(const QByteArray &bytes, const QString &path, Existing existing,
           const Document &document)
{
    const QFileInfo target(path);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray final = QFile::encodeName(target.absoluteFilePath());

    PendingFile file;
    const int fd = file.create(folder);
    if (fd < 0)
        return failed(errno, "creating the file", path, existing, document);
    // Readable as a file saved by any other program would be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        file.forget(true);
        return failed(error, "writing", path, existing, document);
    }
    if (!putInPlace(file.path(), final.constData(), existing)) {
        error = errno;
        file.forget(true);
        return failed(error, "naming the file", path, existing, document);
    }
    file.forget(false);
    return {true, {}, {}};
}

} // namespace Capacitores::SheetFile
