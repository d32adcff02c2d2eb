// A list of any length that holds only as many rows as are in view, and refills them as it scrolls.
#pragma once

#include "host/scene/Component.h"

#include <QQmlComponent>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class VirtualList : public Host::Component {
    Q_OBJECT
    // A flickable that fills the list.
    BINDING(QQuickItem*, viewport)
    BINDING(QQmlComponent*, rowTemplate)
    SETTING(double, rowHeight, 72)

public:
    // As much of a long text as a row could show.
    static std::string Excerpt(std::string_view text);

    std::size_t RowCount() const { return m_rowCount; }
    // Fills every row in view afresh.
    void SetRowCount(std::size_t rowCount);
    void ScrollToBottom();

    std::function<void(QQuickItem* row, std::size_t rowIndex)> FillRow;

protected:
    void OnCreate() override;

private:
    struct Row {
        QQuickItem* item;
        std::optional<std::size_t> index;
    };

    Q_SLOT void PlaceRows();
    double Range() const;
    double Offset() const;

    std::size_t m_rowCount = 0;
    std::vector<Row> m_rows;
};
