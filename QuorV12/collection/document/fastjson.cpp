/*
 * Answers Qt-style JSON queries from a simdjson tree, converting values to Qt types only when they
 * are asked for. JsonText::parse builds the tree and turns down texts on which the two parsers
 * could differ; Value, Object and Array are then light views into it. Those views point into
 * memory owned by the parser inside JsonText, so the JsonText must outlive them, while the Qt
 * strings and values they return are independent copies.
 */
#include "fastjson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cfloat>
#include <cmath>
#include <string_view>

namespace fastjson {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr size_t kDeepest = 512;

// No number of `value` is one the two parsers may read apart.
bool numbersAgree(element value)
{
    switch (value.type()) {
    case element_type::DOUBLE:
        // Only numbers simdjson stored as doubles are tested: 0.5 passes, 0.0 and 1e-310 do not,
        // while a plain 0 is an integer and passes through the default case.
        return std::fabs(double(value.get_double())) >= DBL_MIN;
    case element_type::ARRAY: {
        const simdjson::dom::array array = value.get_array().value_unsafe();
        for (element item : array)
            if (!numbersAgree(item))
                return false;
        return true;
    }
    case element_type::OBJECT: {
        const simdjson::dom::object object = value.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair member : object)
            if (!numbersAgree(member.value))
                return false;
        return true;
    }
    default:
        return true;
    }
}

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

} // namespace

QString Value::toString() const
{
    // value_unsafe() skips simdjson's error check, so the type test before it must stay; the other
    // accessors rely on the same pairing.
    return m_defined && m_element.is_string() ? text(m_element.get_string().value_unsafe()) : QString();
}

double Value::toDouble(double defaultValue) const
{
    if (!isDouble())
        return defaultValue;
    switch (m_element.type()) {
    case element_type::INT64:
        return double(m_element.get_int64().value_unsafe());
    case element_type::UINT64:
        return double(m_element.get_uint64().value_unsafe());
    default:
        return m_element.get_double().value_unsafe();
    }
}

Object Value::toObject() const
{
    return isObject() ? Object(m_element.get_object().value_unsafe()) : Object();
}

Array Value::toArray() const
{
    return isArray() ? Array(m_element.get_array().value_unsafe()) : Array();
}

QJsonValue Value::qt() const
{
    // toInt and toBool also come through here, so Qt's own rules decide them: toInt on 2.5 gives
    // the default value.
    if (!m_defined)
        return QJsonValue(QJsonValue::Undefined);
    switch (m_element.type()) {
    case element_type::NULL_VALUE:
        return QJsonValue(QJsonValue::Null);
    case element_type::BOOL:
        return QJsonValue(m_element.get_bool().value_unsafe());
    case element_type::INT64:
        return QJsonValue(qint64(m_element.get_int64().value_unsafe()));
    // QJsonValue has no unsigned integer type, so a number above the signed 64-bit range becomes a
    // double, rounded if need be.
    case element_type::UINT64:
    case element_type::DOUBLE:
        return QJsonValue(toDouble());
    case element_type::STRING:
        return QJsonValue(toString());
    case element_type::ARRAY: {
        QJsonArray array;
        for (const Value item : toArray())
            array.append(item.qt());
        return array;
    }
    case element_type::OBJECT: {
        QJsonObject object;
        const simdjson::dom::object members = m_element.get_object().value_unsafe();
        // insert replaces an earlier member of the same name, so the last duplicate wins here as
        // it does in Object::value.
        for (simdjson::dom::key_value_pair member : members)
            object.insert(text(member.key), Value(member.value).qt());
        return object;
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

Value Object::value(QLatin1String key) const
{
    Value found;
    if (!m_valid)
        return found;
    // The key's bytes are compared directly with simdjson's UTF-8 names, so keys must be plain
    // ASCII to match.
    const std::string_view wanted(key.data(), size_t(key.size()));
    // The loop has no early exit on purpose: for {"a":1,"a":2} it must go on to find 2. Each
    // lookup therefore walks the whole object.
    for (simdjson::dom::key_value_pair member : m_object)
        if (member.key == wanted)
            found = Value(member.value);
    return found;
}

Array::const_iterator Array::begin() const
{
    return const_iterator(m_valid ? m_array.begin() : simdjson::dom::array::iterator());
}

Array::const_iterator Array::end() const
{
    return const_iterator(m_valid ? m_array.end() : simdjson::dom::array::iterator());
}

std::optional<JsonText> JsonText::parse(const QByteArray &text)
{
    JsonText parsed;
    // The parser sits on the heap, so moving the JsonText leaves the tree where it is and m_root
    // stays valid.
    parsed.m_parser = std::make_unique<simdjson::dom::parser>();
    if (parsed.m_parser->allocate(size_t(text.size()), kDeepest) != simdjson::SUCCESS)
        return std::nullopt;
    const bool padded = size_t(text.capacity() - text.size()) >= simdjson::SIMDJSON_PADDING;
    element root;
    if (parsed.m_parser->parse(text.constData(), size_t(text.size()), !padded).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    if (!root.is_object() || !numbersAgree(root))
        return std::nullopt;
    parsed.m_root = root.get_object().value_unsafe();
    return parsed;
}

} // namespace fastjson
