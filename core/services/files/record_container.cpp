/*
 * Frames records as blocks of bytes on a C stream and takes them apart again. A writer calls
 * writeFileMark once, writeRecord for each record and writeEndMark last; a reader calls
 * readFileMark once and then readRecord until it answers kIoEndOfFile. Nothing is kept between
 * calls but the stream's position.
 */
#include "core/services/files/record_container.h"

#include "core/services/files/io_status.h"

namespace ovt::record_container {
namespace {

int32_t putByte(std::FILE* out, unsigned char byte) {
    return std::fputc(byte, out) == EOF ? kIoWriteError : kIoOk;
}

// `length` is the marker byte, not always the data size: kContinuedBlock (129) goes around 128
// bytes.
int32_t putBlock(std::FILE* out, unsigned char length, std::span<const std::byte> data) {
    if (putByte(out, length) != kIoOk) return kIoWriteError;
    if (std::fwrite(data.data(), 1, data.size(), out) != data.size()) return kIoWriteError;
    return putByte(out, length);
}

// The byte read, or the status of a stream that has none to give: `atEnd`
// for the end of the data, kIoReadError for an error.
int readByte(std::FILE* in, int32_t atEnd, int32_t& status) {
    const int c = std::fgetc(in);
    if (c == EOF) status = std::ferror(in) ? kIoReadError : atEnd;
    return c;
}

}  // namespace

int32_t writeFileMark(std::FILE* out) { return putByte(out, kFileMark); }

int32_t writeEndMark(std::FILE* out) { return putByte(out, kEndMark); }

int32_t writeRecord(std::FILE* out, std::span<const std::byte> record) {
    // The test is "greater than", so exactly 128 bytes make one final block. 300 bytes make two
    // continued blocks of 128 and a final one of 44; an empty record is just two zero bytes.
    while (record.size() > kBlockBytes) {
        if (putBlock(out, kContinuedBlock, record.first(kBlockBytes)) != kIoOk) return kIoWriteError;
        record = record.subspan(kBlockBytes);
    }
    return putBlock(out, static_cast<unsigned char>(record.size()), record);
}

int32_t readFileMark(std::FILE* in) {
    int32_t status = kIoOk;
    const int mark = readByte(in, kIoEndOfFile, status);
    if (status != kIoOk) return status;
    return mark == kFileMark ? kIoOk : kIoBadRecordFile;
}

int32_t readRecord(std::FILE* in, std::vector<std::byte>& record) {
    record.clear();
    int32_t status = kIoOk;
    for (bool first = true;; first = false) {
        // A record may end with the file only before its first block.
        const int lead = readByte(in, first ? kIoEndOfFile : kIoBadRecordFile, status);
        if (status != kIoOk) return status;
        if (lead == kEndMark && first) {
            // C guarantees one byte of push-back, which is all this needs.
            std::ungetc(lead, in);
            return kIoEndOfFile;
        }
        // An end mark after a continued block is refused here too, since 130 is above 129.
        if (lead > kContinuedBlock) return kIoBadRecordFile;
        const std::size_t length = lead == kContinuedBlock ? kBlockBytes : std::size_t(lead);
        // Tested before the buffer grows, so a damaged file cannot make it exceed the limit. On
        // this and later failures `record` may hold part of the data.
        if (record.size() + length > kMaxRecordBytes) return kIoRecordTooLong;
        const std::size_t at = record.size();
        record.resize(at + length);
        if (std::fread(record.data() + at, 1, length, in) != length) {
            return std::ferror(in) ? kIoReadError : kIoBadRecordFile;
        }
        const int trail = readByte(in, kIoBadRecordFile, status);
        if (status != kIoOk) return status;
        if (trail != lead) return kIoBadRecordFile;
        if (lead != kContinuedBlock) return kIoOk;
    }
}

}  // namespace ovt::record_container
