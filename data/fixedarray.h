#pragma once
// 1-based fixed-size arrays, so formulas read as the data model writes them.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <type_traits>

template <typename T> void FillAtRunTime(T *v, int n, const T &x) {
    std::fill(v, v + n, x);
}

template <typename T, int N> struct Array1 {
    T v[N];
    T &operator()(int i) {
        assert(i >= 1 && i <= N);
        return v[i - 1];
    }
    const T &operator()(int i) const {
        assert(i >= 1 && i <= N);
        return v[i - 1];
    }
    T *data() { return v; }
    const T *data() const { return v; }
    static constexpr int size() { return N; }
    constexpr void fill(const T &x) { std::fill(v, v + N, x); }
    // Every entry x: a constant for a static's initialiser, a loop at run time, so that a
    // reset does not carry a copy of the whole array in the binary.
    static constexpr Array1 filled(const T &x) {
        Array1 a;
        if (std::is_constant_evaluated())
            a.fill(x);
        else
            FillAtRunTime(a.v, N, x);
        return a;
    }
};

// Indexed (point, record); all points of a record lie together.
template <typename T, int N, int M> struct Array2 {
    T v[N * M];
    T &operator()(int i, int j) {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return v[(j - 1) * N + (i - 1)];
    }
    const T &operator()(int i, int j) const {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return v[(j - 1) * N + (i - 1)];
    }
    T *column(int j) { return v + (j - 1) * N; }
    const T *column(int j) const { return v + (j - 1) * N; }
    static constexpr int rows() { return N; }
    static constexpr int columns() { return M; }
    void fill(const T &x) { std::fill(v, v + N * M, x); }
};

// Blank-padded text of N single-byte characters. One never written holds zero bytes, which
// read as blanks, so that large arrays of texts start in untouched zero pages.
template <int N> struct Text {
    char c[N];
    constexpr Text() : c{} {}
    constexpr explicit Text(const char *s) : c{} {
        std::fill(c, c + N, ' ');
        for (int i = 0; i < N && s[i]; ++i)
            c[i] = s[i];
    }
    void clear() { std::memset(c, ' ', N); }
    void set(const char *s, int len) {
        clear();
        std::memcpy(c, s, std::min(len, N));
    }
    template <typename S> void set(const S &s) { set(s.data(), int(s.size())); }
    void set(const char *s) { set(s, int(std::strlen(s))); }
    // Length without trailing blanks.
    int length() const {
        int n = N;
        while (n > 0 && (c[n - 1] == ' ' || c[n - 1] == '\0'))
            --n;
        return n;
    }
    bool blank() const { return length() == 0; }
    std::string str() const { return std::string(c, length()); }
    static constexpr int size() { return N; }
};

// Up to N bytes kept byte for byte as given, with a length of their own: a blank may be part
// of a file's name and a NUL byte part of a file's line, so none is added or taken away. One
// never written is empty.
template <int N> struct ByteText {
    char c[N];
    int n;
    constexpr ByteText() : c{}, n(0) {}
    void clear() { n = 0; }
    void set(const char *s, int len) {
        n = std::clamp(len, 0, N);
        std::memcpy(c, s, size_t(n));
    }
    template <typename S> void set(const S &s) { set(s.data(), int(s.size())); }
    void set(const char *s) { set(s, int(std::strlen(s))); }
    int length() const { return n; }
    bool blank() const { return n == 0; }
    std::string str() const { return std::string(c, size_t(n)); }
    static constexpr int size() { return N; }
};
// A file-system path: as long as Linux allows one to be.
using PathName = ByteText<4096>;
