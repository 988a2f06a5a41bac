// One reader bound to one file of the test: the character layer, the line and
// token readers and the number readers. Each stream reads its file once,
// forward, in large blocks into a buffer of its own, and the readers scan that
// buffer in place; what they consume and put back is exactly what a byte-by-
// byte reader would, and a read error is met as the end of the file. No
// operation returns an error: a reader either returns a value or refuses on
// its own stream, which ends the whole run.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

/// The size of the blocks that streams bound from now on read; 0 gives the
/// default. For the tests, which shrink it to a few bytes to meet every
/// straddle of a block's end.
void setStreamBlockSize(std::size_t bytes);
/// The size the streams bound from now on read in.
std::size_t streamBlockSize();

/// The most bytes of a token that readIntegerHeld holds: far more than any
/// 32-bit integer takes, and enough of any other token to recognise it.
inline constexpr std::size_t heldTokenBytes = 256;
/// The most bytes of a token that readReal and readInteger hold, for their
/// message: a longer token is read in the same memory, and quoted up to them.
inline constexpr std::size_t quotedTokenBytes = 16 * 1024 * 1024;

// The role of a stream decides how a refusal on it is judged: only on the
// contestant's output does a refusal keep its own code.
enum TMode : std::int32_t {
    modeInput = 0,
    modeOutput = 1,
    modeAnswer = 2,
};

/// Where a byte of a file stands, counted from 1 as a jury's editor counts:
/// only a line feed starts a line.
struct StreamPlace {
    std::int64_t line = 1;
    std::int64_t byte = 1;

    /// "line L, byte B", as every placed message names a place.
    std::string text() const;
};

namespace stream_detail {
struct BufferAccess;
}

class InStream {
public:
    InStream();
    ~InStream();
    InStream(const InStream&) = delete;
    InStream& operator=(const InStream&) = delete;

    std::FILE* file;       // none before binding, and after binding to a file that could not be opened
    std::string fileName;  // how messages name the file: the path bound, or the name bound under; empty before binding
    std::string path;      // the path opened, as given
    TMode mode;

    /// The next byte, 0 to 255, or EOF at the end; consumed.
    int readByte() { return next != end ? *next++ : readByteAfterRefill(); }
    /// Puts back the byte last read (never EOF); at most two in a row.
    void unreadByte() {
        // The two bytes before next are the only ones kept across a refill.
        assert(next != nullptr && next > buffer);
        --next;
    }
    /// Makes the stream read its (newly bound) file from the start, in blocks of
    /// the size set for new streams; places, where counted, start again.
    void startReading();
    /// True once the end has been met with no byte before it: the file holds none.
    bool metEndBeforeAnyByte() const { return exhausted && !anyByteRead; }
    /// The size of the blocks the stream reads in, taken at binding.
    std::size_t blockBytes() const { return blockSize; }

    /// From now on the stream counts where each byte stands, from the first of
    /// its file: called before the first read, or again at any time after,
    /// which changes nothing. Readers that do not ask pay nothing for it.
    void countPlaces();
    /// The offset in the file of the next byte to be read.
    std::int64_t offset() const { return next == nullptr ? 0 : offsetOf(next); }
    /// Where the byte at offset `at` stands, for a byte at or before the next
    /// to be read with no line feed between them (the start of a token read
    /// since); the stream must count places. Asked only for what a message
    /// names, so that readers pay nothing for places until then.
    StreamPlace placeOf(std::int64_t at);
    /// Where the next byte to be read stands.
    StreamPlace place() { return placeOf(offset()); }
    /// From the next byte on, each block is written to `copy` once the readers
    /// are through it, so that it holds the file when they meet its end, and
    /// no more than they read; a null `copy` stops the copying.
    void copyBlocksTo(std::FILE* copy);
    /// Reads a line that holds `count` integers in canonical decimal form
    /// within 32 bits, separated by single spaces and ended by a line feed,
    /// into `values`, when the whole line is in the block in hand; false, with
    /// nothing consumed, for any other line, and at a block's end, where a
    /// byte-by-byte reading must find the fault or cross it.
    bool readCanonicalLine(int count, std::int64_t* values);
    /// Hands the bytes up to the end of the line (LF, CR, 26, 255 or the end
    /// of the file), which is left unread, to `sink(bytes, count)` in runs, in
    /// place. The sink returns how many of the run's bytes it takes; where it
    /// takes fewer, the scan stops after them. Defined in stream/line_scan.h.
    template <typename Sink>
    void scanToLineEnd(Sink&& sink);

    // Binding runs once a run, so it is marked cold: built for size, off the
    // readers' paths, and in less of the compiler's time for the judges that
    // compile the single file at every submission.

    /// Binds the stream to `path` in `role` and opens it, closing any file it
    /// held; messages name it `shownAs` when given, else by its path. For the
    /// output, a file that does not exist ends the run at once as
    /// the contestant's presentation error, and one that exists but cannot be
    /// opened as a fail; for the other
    /// roles the stream is left without a file and its first reader refuses.
    [[gnu::cold]] void init(std::string path, TMode role, const char* shownAs = nullptr);
    /// Opens the bound path from its start, as init does.
    [[gnu::cold]] void open();
    /// Closes the stream's file, when it has one.
    [[gnu::cold]] void close();
    /// Binds the stream to a handle that is already open, such as standard input,
    /// under `name`, as init would after opening it, closing any file it held.
    /// A null handle binds it without a file, as a missing input or answer is.
    [[gnu::cold]] void attach(std::FILE* handle, std::string name, TMode role);

    /// True at the end of the stream, or at byte 26 or 255, which is consumed.
    /// Any other byte is left to be read. True without reading for no file.
    bool eof();
    /// True at a line end (LF, CR LF, 26, 255 or the end), which is consumed;
    /// otherwise false with nothing consumed (a CR not followed by LF is put back
    /// together with the byte after it).
    bool eoln();
    /// Consumes tab, LF, CR and space; leaves the first other byte to be read.
    void skipBlanks();
    /// Skips blanks, then answers as eof(). True without reading for no file.
    bool seekEof();

    /// The rest of the current line without its end; never skips anything, and
    /// consumes one more line end that follows at once. At the end of the file it
    /// returns an empty line. Refuses with "Expected line" when there is no file.
    std::string readString();
    /// Skips blanks and returns the next token, at least one byte; the byte that
    /// ended it is left to be read. Refuses at the end of the file.
    std::string readWord();

    /// The next token read by "%lf" from its start; refuses at the end of the
    /// file or when no number starts the token. NaN and infinities pass as read.
    /// A token of any length is read in bounded memory: only what can still
    /// change its value is kept, and up to quotedTokenBytes of it for the message.
    double readReal();
    /// The next token in canonical decimal form within 32 bits; refuses anything
    /// else, quoting up to quotedTokenBytes of the token.
    std::int32_t readInteger();
    /// As readInteger, for a reader that must end at the first byte that
    /// decides, whatever follows: a token is held up to heldTokenBytes, and
    /// one that goes on past them is refused there, the rest unread, quoting
    /// its start with "..." after it. Any shorter token is read, and refused,
    /// exactly as readInteger reads it.
    std::int32_t readIntegerHeld();

    /// A reader's refusal: ends the run through the stop handler, which judges
    /// it by the stream's role.
    [[noreturn, gnu::cold]] void refuse(const char* message);
    /// The same, handing the message itself over: one that quotes megabytes of
    /// a token is never copied on its way to the verdict.
    [[noreturn, gnu::cold]] void refuse(std::string&& message);
    /// Ends the run as a fail through the stop handler: the file is there but
    /// the system cannot hand it over.
    [[noreturn, gnu::cold]] void fail(const char* message);

private:
    // The stream module's own readers scan the buffer in place through it.
    friend struct stream_detail::BufferAccess;

    /// Reads the next block after the bytes in hand, which must all have been
    /// consumed; false at the end of the file.
    bool refill();
    int readByteAfterRefill();
    /// Counts the line feeds before offset `upTo` of the file not yet counted.
    void countUpTo(std::int64_t upTo);
    /// The offset in the file of a byte in the buffer.
    std::int64_t offsetOf(const unsigned char* p) const { return blockOffset + (p - (buffer + keptBytes)); }
    static constexpr std::size_t keptBytes = 2;

    // The byte layer. The bytes of [next, end) are read but not yet consumed;
    // the two bytes before next are always kept, so that up to two bytes can
    // be put back across a refill, and, once a block is read, 32 zero bytes
    // that are not part of the file follow end.
    unsigned char* buffer;
    const unsigned char* next;
    const unsigned char* end;
    std::size_t blockSize;  // taken at binding
    bool exhausted;  // the file's end (or a read error) has been met
    bool anyByteRead;  // a block has brought at least one byte

    std::int64_t blockOffset;  // of the block's first byte in the file
    // Places, when counted: the bytes before countedTo are counted, and
    // countedTo never passes the bytes that a put-back may read again.
    bool countingPlaces;
    std::int64_t countedTo;      // an offset in the file
    std::int64_t linesCounted;   // line feeds before countedTo
    std::int64_t lastLineStart;  // offset of the byte after the last of them
    std::FILE* copy;
    const unsigned char* copiedTo;  // the first byte of the block in hand not yet copied
};

/// Why a stream ends the run: its bytes are not what a reader was asked for,
/// or the system could not hand its file over.
enum class StreamStop { refused, failed };
/// What ends the run when a stream stops it; it never returns. The streams
/// know nothing above them: the run frame installs the verdict routine's
/// handler before anything is read, and a test may install one that throws
/// the refusal back to its caller. None installed, a stop aborts.
/// The message is the handler's own, to keep or change in place.
using StreamStopHandler = void (*)(InStream& stream, StreamStop stop, std::string&& message);
extern StreamStopHandler streamStopHandler;
