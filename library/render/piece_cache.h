/*
 * piece_cache.h - the pieces the drawings make once and keep: reduced ones
 * (reduced_piece.cpp) and ones put together at a scale (piece.cpp).
 */
#ifndef ZANT_RENDER_PIECE_CACHE_H
#define ZANT_RENDER_PIECE_CACHE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace zant::detail {

// Pieces made so far (reduced, or put together at a scale), shared by every
// thread. Kept small: when they pass `budget` bytes they are all let go
// (drawings still using one keep it until they end).
template <typename Piece> class PieceCache
{
public:
    explicit PieceCache(size_t budget)
        : budget_(budget)
    {
    }

    std::shared_ptr<const Piece> Find(uint64_t key)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = pieces_.find(key);
        return found == pieces_.end() ? nullptr : found->second;
    }

    std::shared_ptr<const Piece> Keep(uint64_t key, std::shared_ptr<const Piece> piece)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = pieces_.find(key);
        if (found != pieces_.end())
            return found->second; // made by another thread meanwhile
        if (bytes_ + piece->Bytes() > budget_) {
            pieces_.clear();
            bytes_ = 0;
        }
        bytes_ += piece->Bytes();
        pieces_.emplace(key, piece);
        return piece;
    }

private:
    const size_t budget_;
    std::mutex mutex_;
    std::unordered_map<uint64_t, std::shared_ptr<const Piece>> pieces_;
    size_t bytes_ = 0;
};

} // namespace zant::detail

#endif // ZANT_RENDER_PIECE_CACHE_H
