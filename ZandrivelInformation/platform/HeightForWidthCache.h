#pragma once

// The height of a painted widget at one width, measured once: layouts ask for it many times per pass.
class HeightForWidthCache {
public:
    template <typename Measure> int height(int width, Measure measure) const {
        if (width != m_width) {
            m_width = width;
            m_height = measure(width);
        }
        return m_height;
    }
    // The content changed: the next height is measured again.
    void clear() const { m_width = -1; }

private:
    mutable int m_width = -1;
    mutable int m_height = 0;
};
