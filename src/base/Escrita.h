#pragma once

#include <cerrno>
#include <cstdint>
#include <unistd.h>

// Writes every byte to the descriptor, going on after a signal or a partial write. False with
// errno set when the system refuses the rest (a write that takes nothing counts as a full disk).
inline bool escreveTudo(int descritor, const char* dados, std::int64_t tamanho) {
    while (tamanho > 0) {
        const ssize_t n = ::write(descritor, dados, size_t(tamanho));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        dados += n;
        tamanho -= n;
    }
    return true;
}
