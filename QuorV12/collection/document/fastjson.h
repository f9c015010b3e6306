#pragma once

// A JSON text parsed with simdjson, read through the few calls of
// QJsonValue, QJsonObject and QJsonArray that the document reader makes,
// each giving Qt's answer. Parsing refuses every text where Qt's parser
// might answer otherwise (see JsonText::parse), so a caller falls back to
// QJsonDocument there and gets Qt's own reading and its error messages.

#include <QByteArray>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <simdjson.h>

#include <memory>
#include <optional>

namespace fastjson {

class Object;
class Array;

// A value, or the undefined one of a missing member.
class Value
{
public:
    Value() = default;
    explicit Value(simdjson::dom::element element) : m_element(element), m_defined(true) {}

    bool isUndefined() const { return !m_defined; }
    bool isObject() const { return m_defined && m_element.is_object(); }
    bool isArray() const { return m_defined && m_element.is_array(); }
    bool isDouble() const { return m_defined && m_element.is_number(); }

    QString toString() const;
    double toDouble(double defaultValue = 0) const;
    int toInt(int defaultValue = 0) const { return qt().toInt(defaultValue); }
    bool toBool(bool defaultValue = false) const { return qt().toBool(defaultValue); }
    Object toObject() const;
    Array toArray() const;
    // The value as Qt's parser would have made it.
    QJsonValue qt() const;

private:
    simdjson::dom::element m_element;
    bool m_defined = false;
};

// An object; empty for a value that is not one.
class Object
{
public:
    Object() = default;
    explicit Object(simdjson::dom::object object) : m_object(object), m_valid(true) {}

    // The member's value; of a name given twice, the last (as Qt keeps it).
    Value value(QLatin1String key) const;
    bool contains(QLatin1String key) const { return !value(key).isUndefined(); }

private:
    simdjson::dom::object m_object;
    bool m_valid = false;
};

// A list; empty for a value that is not one.
class Array
{
public:
    class const_iterator
    {
    public:
        explicit const_iterator(simdjson::dom::array::iterator at) : m_at(at) {}
        Value operator*() const { return Value(*m_at); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }

    private:
        simdjson::dom::array::iterator m_at;
    };

    Array() = default;
    explicit Array(simdjson::dom::array array) : m_array(array), m_valid(true) {}

    qsizetype size() const { return m_valid ? qsizetype(m_array.size()) : 0; }
    const_iterator begin() const;
    const_iterator end() const;

private:
    simdjson::dom::array m_array;
    bool m_valid = false;
};

// A parsed text and the root object its values live in.
class JsonText
{
public:
    // The parsed object of `text`; nothing when it is not JSON to simdjson,
    // not an object, nested deeper than 512, or holds a number whose
    // reading Qt's parser may refuse or round otherwise (zero and numbers
    // below the smallest normal double written with a fraction or an
    // exponent).
    static std::optional<JsonText> parse(const QByteArray &text);

    Object root() const { return Object(m_root); }

private:
    std::unique_ptr<simdjson::dom::parser> m_parser;
    simdjson::dom::object m_root;
};

} // namespace fastjson
