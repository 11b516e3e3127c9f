// The Python module korvel_settings: the registry, the descriptions, settings objects with item
// access by key, the resizer's and the cut controller's computations, animations, and the
// library's exceptions as a Python hierarchy.

#include <Conf/FrameInfo.h>
#include <Exception/Exception.h>
#include <Proc/Settings/Animation.h>
#include <Proc/Settings/CropInfo.h>
#include <Proc/Settings/KeyAccess.h>
#include <Proc/Settings/KeyDescription.h>
#include <Proc/Settings/NodeDescription.h>
#include <Proc/Settings/OptionCheck.h>
#include <Proc/Settings/ProcException.h>
#include <Proc/Settings/Registry.h>
#include <Proc/Settings/Settings.h>
#include <Proc/Settings/SettingsFilterCutController.h>
#include <Proc/Settings/SettingsResizer.h>
#include <Proc/Settings/StoredNode.h>
#include <Proc/Settings/Throw.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <pybind11/eval.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <structmember.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace py = pybind11;
using namespace Korvel;
using namespace Korvel::Proc;

namespace
{

// The exception classes, defined in Python so that they carry their records as attributes.
const char* const kExceptionClasses = R"PY(
class KorvelException(Exception):
    """Base of the library's exceptions: a description and where it was thrown."""

    def __init__(self, description="", function=None, file=None, line=None, call_stack=None):
        super().__init__(description)
        self.description = description
        self.function = function
        self.file = file
        self.line = line
        self.call_stack = call_stack

    def __str__(self):
        return self.description


class ProcException(KorvelException):
    """Base of the processing layer's errors."""


class SettingsException(ProcException):
    """An option string that cannot be read, an unknown key or class, an unsupported operation."""


class EffectException(ProcException):
    """A parameter an effect refuses."""


class AnalyzerException(ProcException):
    """A parameter an analyzer refuses."""


class LogicError(RuntimeError):
    """A contract violation of the library (std::logic_error), with its call stack."""

    def __init__(self, description="", call_stack=None):
        super().__init__(description)
        self.description = description
        self.call_stack = call_stack

    def __str__(self):
        return self.description
)PY";

py::object g_module; // the module, whose exception classes the translator raises

// `text` split at its first line feed: the message and what follows it (a call stack).
std::pair<std::string, py::object> SplitStack(const std::string& text)
{
    const auto feed = text.find('\n');
    if (feed == std::string::npos)
        return {text, py::none()};
    return {text.substr(0, feed), py::str(text.substr(feed + 1))};
}

void Raise(const char* className, const py::object& instance)
{
    const py::object type = g_module.attr(className);
    PyErr_SetObject(type.ptr(), instance.ptr());
}

void RaiseKorvel(const Korvel::Exception& e)
{
    const char* name = "KorvelException";
    if (dynamic_cast<const SettingsException*>(&e) != nullptr)
        name = "SettingsException";
    else if (dynamic_cast<const EffectException*>(&e) != nullptr)
        name = "EffectException";
    else if (dynamic_cast<const AnalyzerException*>(&e) != nullptr)
        name = "AnalyzerException";
    else if (dynamic_cast<const ProcException*>(&e) != nullptr)
        name = "ProcException";
    auto optional = [](const auto* value) -> py::object
    {
        if (value == nullptr)
            return py::none();
        return py::cast(*value);
    };
    const std::string* description = boost::get_error_info<ErrorDescription>(e);
    const std::string* stack = boost::get_error_info<ErrorCallStack>(e);
    const char* const* function = boost::get_error_info<boost::throw_function>(e);
    const char* const* file = boost::get_error_info<boost::throw_file>(e);
    const int* line = boost::get_error_info<boost::throw_line>(e);
    const py::object instance =
        g_module.attr(name)(description != nullptr ? *description : std::string(),
                            optional(function), optional(file), optional(line), optional(stack));
    Raise(name, instance);
}

// A standard error as the Python error of its kind, its message as the first line of what()
// and the call stack the library appends after it as `call_stack`.
void RaiseStandard(PyObject* type, const std::exception& e)
{
    const auto [message, stack] = SplitStack(e.what());
    const py::object instance = py::reinterpret_borrow<py::object>(type)(message);
    instance.attr("call_stack") = stack;
    PyErr_SetObject(type, instance.ptr());
}

void Translate(std::exception_ptr pointer)
{
    try
    {
        std::rethrow_exception(pointer);
    }
    catch (const Korvel::Exception& e)
    {
        RaiseKorvel(e);
    }
    catch (const std::invalid_argument& e)
    {
        RaiseStandard(PyExc_ValueError, e);
    }
    catch (const std::out_of_range& e)
    {
        RaiseStandard(PyExc_OverflowError, e);
    }
    catch (const std::logic_error& e)
    {
        const auto [message, stack] = SplitStack(e.what());
        Raise("LogicError", g_module.attr("LogicError")(message, stack));
    }
    catch (const std::bad_cast& e)
    {
        RaiseStandard(PyExc_TypeError, e);
    }
}

// A stored node read back: its node and animation as the Python objects a script keeps.
struct PyStoredNode
{
    py::object node;
    py::object animation; // None without one
    int storedVersion;
};

// --- descriptions -------------------------------------------------------------------------

struct PyNodeInfo
{
    std::string identifier;
    std::string className;
    bool identifierOnly;
    bool hasOptions;
    std::string family;
    std::string label;
    std::string meaning;
    int schemaVersion;
};

py::object IntegerEnd(const std::optional<std::int64_t>& exact,
                      const std::optional<std::uint64_t>& exactUnsigned, double nearest)
{
    if (exact)
        return py::int_(*exact);
    if (exactUnsigned)
        return py::int_(*exactUnsigned);
    return py::float_(nearest);
}

struct PyRange
{
    KeyRange range;
    ValueKind kind;
};

// The range's action as a verb, as its text says it ("[1, 20] rejects").
const char* OutsideVerb(const KeyRange& range)
{
    switch (OutsideOf(range))
    {
    case Outside::Rejected:
        break;
    case Outside::Clamped:
        return "clamps";
    case Outside::Ignored:
        return "ignores";
    case Outside::Replaced:
        return "replaces";
    case Outside::Wrapped:
        return "wraps";
    }
    return "rejects";
}

// A key's value as its kind in Python; None where the object writes nothing for it.
py::object ValueObject(const KeyValue& value, const KeyDescription* description)
{
    if (!value.present)
        return py::none();
    switch (value.kind)
    {
    case ValueKind::Integer:
        return py::int_(value.integer);
    case ValueKind::Unsigned:
        return py::int_(value.unsignedValue);
    case ValueKind::Float:
    case ValueKind::Double:
        return py::float_(value.number);
    case ValueKind::Boolean:
        return py::bool_(value.integer != 0);
    case ValueKind::Enumeration:
        if (description != nullptr && description->byName)
            return py::str(value.text);
        return py::int_(value.integer);
    case ValueKind::FrameSize:
        return py::make_tuple(value.width, value.height);
    case ValueKind::FloatList:
    {
        py::list list;
        std::size_t start = 0;
        while (start <= value.text.size() && !value.text.empty())
        {
            const auto comma = value.text.find(',', start);
            const std::string piece = value.text.substr(start, comma - start);
            list.append(py::float_(std::stod(piece)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        return list;
    }
    case ValueKind::Text:
    case ValueKind::Nested:
        break;
    }
    return py::str(value.text);
}

const KeyDescription* FindKey(const std::vector<KeyDescription>& keys, const std::string& key)
{
    for (const KeyDescription& description : keys)
    {
        if (description.key == key)
            return &description;
    }
    return nullptr;
}

// A key's description with its default as a Python value, read from a default object.
struct PyKey
{
    KeyDescription key;
    py::object defaultValue;
};

struct PyNode
{
    NodeDescription node; // its keys moved to `keys`
    std::vector<PyKey> keys;
};

PyNode Describe(const std::string& id)
{
    PyNode out{DescribeNode(id), {}};
    std::unique_ptr<Settings> defaults;
    if (!out.node.identifierOnly && out.node.hasOptions)
        defaults = Registry::Create(id);
    for (KeyDescription& key : out.node.keys)
    {
        py::object value = py::none();
        if (key.hasDefault && defaults != nullptr)
            value = ValueObject(ReadKey(*defaults, key.key), &key);
        out.keys.push_back({std::move(key), std::move(value)});
    }
    out.node.keys.clear();
    return out;
}

template <class T> py::object Optional(const std::optional<T>& value)
{
    return value ? py::cast(*value) : py::none();
}

// --- settings objects ----------------------------------------------------------------------

const Registry::Entry& EntryOf(const Settings& object)
{
    const Registry::Entry* entry = Registry::Find(object.GetClassId());
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Unknown class identifier " + object.GetClassId());
    return *entry;
}

// The entry of a class the library can create.
const Registry::Entry& CreatableEntry(const std::string& id)
{
    const Registry::Entry* entry = Registry::Find(id);
    if (entry == nullptr)
        KORVEL_THROW(SettingsException, "Unknown class identifier " + id);
    if (entry->IdentifierOnly())
        KORVEL_THROW(SettingsException, id + " is identifier-only: the library cannot create it");
    return *entry;
}

std::unique_ptr<Settings> CreateFrom(const Registry::Entry& entry, const std::string& options)
{
    std::unique_ptr<Settings> object = entry.create();
    // A class without an option string is created without reading one: its Deserialize refuses
    // every string, the empty one too.
    if (!options.empty() || entry.describe != nullptr)
        object->Deserialize(options);
    return object;
}

std::unique_ptr<Settings> CreateNode(const std::string& id, const std::string& options)
{
    return CreateFrom(CreatableEntry(id), options);
}

std::string JoinFloats(const py::sequence& values)
{
    std::string text;
    for (const py::handle value : values)
    {
        if (!text.empty())
            text += ',';
        text += py::str(py::float_(py::reinterpret_borrow<py::object>(value)));
    }
    return text;
}

void SetItem(Settings& object, const std::string& key, const py::object& value)
{
    if (py::isinstance<py::str>(value))
    {
        ApplyKey(object, key, value.cast<std::string>());
        return;
    }
    if (py::isinstance<py::bool_>(value))
    {
        ApplyKeyNumber(object, key, value.cast<bool>() ? 1.0 : 0.0);
        return;
    }
    if (py::isinstance<py::int_>(value))
    {
        // Integers beyond a double's exact range keep their digits.
        ApplyKey(object, key, py::str(value).cast<std::string>());
        return;
    }
    if (py::isinstance<py::float_>(value))
    {
        ApplyKeyNumber(object, key, value.cast<double>());
        return;
    }
    if (py::isinstance<py::tuple>(value) && py::len(value) == 2)
    {
        const py::tuple size = value;
        ApplyKey(object, key,
                 py::str(size[0]).cast<std::string>() + "x" + py::str(size[1]).cast<std::string>());
        return;
    }
    if (py::isinstance<py::list>(value))
    {
        ApplyKey(object, key, JoinFloats(value));
        return;
    }
    throw py::type_error(
        "a key takes a str, int, float, bool, (width, height) or a list of floats, "
        "not " +
        py::str(value.get_type().attr("__name__")).cast<std::string>());
}

std::string Repr(const Settings& object)
{
    std::string options;
    const Registry::Entry* entry = Registry::Find(object.GetClassId());
    if (entry != nullptr && entry->write != nullptr)
        options = WriteOptions(object);
    return "Node(" + py::repr(py::str(object.GetClassId())).cast<std::string>() + ", " +
           py::repr(py::str(options)).cast<std::string>() + ")";
}

py::object Equal(const Settings& self, const py::object& other)
{
    if (!py::isinstance<Settings>(other))
        return py::reinterpret_borrow<py::object>(Py_NotImplemented);
    const Settings& that = other.cast<const Settings&>();
    if (self.GetClassId() != that.GetClassId())
        return py::bool_(false);
    try
    {
        return py::bool_(self.IsEqualTo(that));
    }
    catch (const std::logic_error&)
    {
        throw py::type_error(self.GetClassId() + " has no comparison");
    }
}

std::string FrameRepr(const Conf::FrameInfo& f)
{
    std::ostringstream out;
    out << "FrameInfo(" << f.width << ", " << f.height << ", " << f.aspectNum << ", " << f.aspectDen
        << ")";
    return out.str();
}

std::string CropRepr(const CropInfo& c)
{
    std::ostringstream out;
    out << "Crop(left=" << c.left << ", right=" << c.right << ", top=" << c.top
        << ", bottom=" << c.bottom << ")";
    return out.str();
}

} // namespace

// --- the two calls a script makes most: Node(identifier, options) and node.deserialize ---------
//
// Both enter as plain C calls rather than through pybind11's general dispatch, which costs
// several times a Python function call: Node's type is called through vectorcall (its metaclass
// is pybind11's with a vectorcall slot), and deserialize is a method taking one argument. Any
// call these entries do not take as their own (other types, other keywords, a str that is not
// valid UTF-8) goes through the bound __init__ / the general conversion, with its messages.

namespace
{

struct FastEntries
{
    PyTypeObject* nodeType = nullptr;
    const py::detail::type_info* nodeInfo = nullptr;
    ternaryfunc metaCall = nullptr; // the metaclass's call: new object, then the bound __init__
    destructor dealloc = nullptr;   // pybind11's deallocation
    PyObject* boundInit = nullptr;  // the bound __init__
    std::string initDoc;
    PyObject* identifierName = nullptr; // the keywords, interned
    PyObject* optionsName = nullptr;
    // The entry of the last identifier created, with a reference to that str: the next call
    // with the same object needs no conversion and no search.
    PyObject* lastId = nullptr;
    const Registry::Entry* lastEntry = nullptr;
    // Buffers reused by every call (the GIL is held throughout and nothing here calls back into
    // Python, so one of each does).
    std::string id;
    std::string options;
};

FastEntries g_fast;

// The current C++ exception as the Python error it maps to.
void SetPythonError()
{
    try
    {
        throw;
    }
    catch (py::error_already_set& e)
    {
        e.restore();
        return;
    }
    catch (...)
    {
    }
    try
    {
        Translate(std::current_exception());
        if (PyErr_Occurred())
            return;
        std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& e)
    {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    catch (...)
    {
        PyErr_SetString(PyExc_RuntimeError, "unknown C++ exception");
    }
}

// `text` in the reused buffer `into`; false (with no Python error left) where `text` has no
// UTF-8 form.
bool ReadText(PyObject* text, std::string& into)
{
    Py_ssize_t size = 0;
    const char* data = nullptr;
    // An ASCII str is its own UTF-8.
    if (PyUnicode_IS_COMPACT_ASCII(text))
    {
        data = static_cast<const char*>(PyUnicode_DATA(text));
        size = PyUnicode_GET_LENGTH(text);
    }
    else if ((data = PyUnicode_AsUTF8AndSize(text, &size)) == nullptr)
    {
        PyErr_Clear();
        return false;
    }
    // A buffer grown by one long string does not stay that large.
    if (into.capacity() > 65536 && static_cast<std::size_t>(size) <= 65536)
        std::string().swap(into);
    into.assign(data, static_cast<std::size_t>(size));
    return true;
}

// The bound object of a Node, or null where `self` is not a Node or its __init__ never ran.
Settings* NodeObject(PyObject* self)
{
    if (!PyObject_TypeCheck(self, g_fast.nodeType))
        return nullptr;
    auto* instance = reinterpret_cast<py::detail::instance*>(self);
    if (Py_TYPE(self) == g_fast.nodeType)
    {
        const py::detail::value_and_holder held =
            instance->get_value_and_holder(g_fast.nodeInfo, false);
        if (held.inst != nullptr && held.holder_constructed())
            return held.value_ptr<Settings>();
        return nullptr;
    }
    // Subclasses (Resizer, CutController, a script's own) through the general conversion, once
    // their object is made: on an object without one, the conversion hands out memory no
    // constructor ran on.
    for (const py::detail::value_and_holder& held : py::detail::values_and_holders(instance))
    {
        if (!held.holder_constructed())
            return nullptr;
    }
    py::detail::make_caster<Settings> object;
    if (!object.load(self, false))
        return nullptr;
    return static_cast<Settings*>(object.value);
}

// Node(...) through the metaclass's call and the bound __init__, as without the fast entry.
PyObject* CallBoundInit(PyObject* type, PyObject* const* args, std::size_t nargsf,
                        PyObject* kwnames)
{
    const Py_ssize_t count = PyVectorcall_NARGS(nargsf);
    PyObject* positional = PyTuple_New(count);
    if (positional == nullptr)
        return nullptr;
    for (Py_ssize_t i = 0; i < count; ++i)
    {
        Py_INCREF(args[i]);
        PyTuple_SET_ITEM(positional, i, args[i]);
    }
    PyObject* keywords = nullptr;
    const Py_ssize_t named = kwnames != nullptr ? PyTuple_GET_SIZE(kwnames) : 0;
    if (named > 0)
    {
        keywords = PyDict_New();
        for (Py_ssize_t i = 0; keywords != nullptr && i < named; ++i)
        {
            if (PyDict_SetItem(keywords, PyTuple_GET_ITEM(kwnames, i), args[count + i]) < 0)
                Py_CLEAR(keywords);
        }
        if (keywords == nullptr)
        {
            Py_DECREF(positional);
            return nullptr;
        }
    }
    PyObject* result = g_fast.metaCall(type, positional, keywords);
    Py_DECREF(positional);
    Py_XDECREF(keywords);
    return result;
}

bool IsKeyword(PyObject* name, PyObject* interned, const char* text)
{
    return name == interned || PyUnicode_CompareWithASCIIString(name, text) == 0;
}

// A new Node holding `object`, in pybind11's instance layout, filled as the bound __init__ fills
// it with the holder its factory returns, with two steps less:
// - the layout is the simple one (one bound type, a holder of one pointer), known when the module
//   loads, so it is set without looking the type up;
// - the instance is not registered under its object's address. pybind11 looks there only to give
//   back the existing Python object of a pointer or reference a bound function returns; no
//   function of this module returns the object of an existing Node (clone, evaluate and the
//   constructors make new ones), and pybind11's deallocation takes unregistered instances.
// Nothing here throws once the Python object exists.
PyObject* WrapNode(std::unique_ptr<Settings>& object)
{
    PyObject* self = g_fast.nodeType->tp_alloc(g_fast.nodeType, 0);
    if (self == nullptr)
        return nullptr;
    auto* instance = reinterpret_cast<py::detail::instance*>(self);
    instance->simple_layout = true;
    instance->simple_instance_registered = false;
    instance->owned = true;
    instance->simple_value_holder[0] = object.get();
    using Holder = std::unique_ptr<Settings>;
    new (&instance->simple_value_holder[1]) Holder(std::move(object));
    instance->simple_holder_constructed = true;
    return self;
}

// Node's deallocation: a Node made above (no weak reference, nothing kept alive by it) needs only
// its holder destroyed and its memory freed; any other goes through pybind11's.
void DeallocNode(PyObject* self)
{
    auto* instance = reinterpret_cast<py::detail::instance*>(self);
    PyTypeObject* type = Py_TYPE(self);
    if (type != g_fast.nodeType || !instance->simple_layout ||
        instance->simple_instance_registered || !instance->simple_holder_constructed ||
        instance->has_patients || instance->weakrefs != nullptr)
    {
        g_fast.dealloc(self);
        return;
    }
    using Holder = std::unique_ptr<Settings>;
    std::launder(reinterpret_cast<Holder*>(&instance->simple_value_holder[1]))->~Holder();
    instance->simple_holder_constructed = false;
    instance->simple_value_holder[0] = nullptr;
    type->tp_free(self);
    Py_DECREF(type);
}

// Node(identifier, options=""): the object is made and read before its Python object, so that
// a refused option string leaves nothing behind.
PyObject* NewNode(PyObject* type, PyObject* const* args, std::size_t nargsf, PyObject* kwnames)
{
    const Py_ssize_t count = PyVectorcall_NARGS(nargsf);
    PyObject* id = count > 0 ? args[0] : nullptr;
    PyObject* options = count > 1 ? args[1] : nullptr;
    bool own = type == reinterpret_cast<PyObject*>(g_fast.nodeType) && count <= 2;
    const Py_ssize_t named = kwnames != nullptr ? PyTuple_GET_SIZE(kwnames) : 0;
    for (Py_ssize_t i = 0; own && i < named; ++i)
    {
        PyObject* name = PyTuple_GET_ITEM(kwnames, i);
        PyObject** slot = IsKeyword(name, g_fast.identifierName, "identifier") ? &id
                          : IsKeyword(name, g_fast.optionsName, "options")     ? &options
                                                                               : nullptr;
        if (slot == nullptr || *slot != nullptr)
            own = false;
        else
            *slot = args[count + i];
    }
    own = own && id != nullptr && PyUnicode_Check(id) &&
          (options == nullptr || PyUnicode_Check(options));
    const bool known = own && id == g_fast.lastId;
    if (own && !known)
        own = ReadText(id, g_fast.id);
    if (own)
    {
        if (options != nullptr)
            own = ReadText(options, g_fast.options);
        else
            g_fast.options.clear();
    }
    if (!own)
        return CallBoundInit(type, args, nargsf, kwnames);

    try
    {
        const Registry::Entry& entry = known ? *g_fast.lastEntry : CreatableEntry(g_fast.id);
        if (!known)
        {
            Py_INCREF(id);
            Py_XSETREF(g_fast.lastId, id);
            g_fast.lastEntry = &entry;
        }
        std::unique_ptr<Settings> object = CreateFrom(entry, g_fast.options);
        return WrapNode(object);
    }
    catch (...)
    {
        SetPythonError();
    }
    return nullptr;
}

// Node.__init__ called on a Node: a second call is ignored, as pybind11 ignores it on the objects
// it makes (it tells them by their registration, which WrapNode leaves out); any other call goes to
// the bound __init__.
PyObject* InitNode(PyObject* self, PyObject* args, PyObject* kwargs)
{
    if (Py_TYPE(self) == g_fast.nodeType &&
        reinterpret_cast<py::detail::instance*>(self)->simple_holder_constructed)
        Py_RETURN_NONE;
    const Py_ssize_t count = PyTuple_GET_SIZE(args);
    PyObject* all = PyTuple_New(count + 1);
    if (all == nullptr)
        return nullptr;
    Py_INCREF(self);
    PyTuple_SET_ITEM(all, 0, self);
    for (Py_ssize_t i = 0; i < count; ++i)
    {
        PyObject* item = PyTuple_GET_ITEM(args, i);
        Py_INCREF(item);
        PyTuple_SET_ITEM(all, i + 1, item);
    }
    PyObject* result = PyObject_Call(g_fast.boundInit, all, kwargs);
    Py_DECREF(all);
    return result;
}

PyMethodDef g_init = {"__init__",
                      reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&InitNode)),
                      METH_VARARGS | METH_KEYWORDS, nullptr};

// node.deserialize(options)
PyObject* Deserialize(PyObject* self, PyObject* options)
{
    try
    {
        Settings* object = NodeObject(self);
        if (object == nullptr)
        {
            PyErr_SetString(PyExc_TypeError, "deserialize() needs a Node");
            return nullptr;
        }
        if (!PyUnicode_Check(options))
        {
            PyErr_SetString(PyExc_TypeError, "deserialize() takes the options as a str");
            return nullptr;
        }
        if (!ReadText(options, g_fast.options))
        {
            // The conversion's own error.
            PyUnicode_AsUTF8AndSize(options, nullptr);
            return nullptr;
        }
        object->Deserialize(g_fast.options);
        Py_RETURN_NONE;
    }
    catch (...)
    {
        SetPythonError();
    }
    return nullptr;
}

PyMethodDef g_deserialize = {"deserialize", &Deserialize, METH_O,
                             "deserialize(self: korvel_settings.Node, options: str) -> None\n\n"
                             "Reads `options` into the object, as its class's Deserialize does."};

// pybind11's metaclass with a vectorcall slot, for Node alone.
py::object NodeMetaclass()
{
    PyTypeObject* base = py::detail::get_internals().default_metaclass;
    static PyMemberDef members[] = {{"__vectorcalloffset__", T_PYSSIZET,
                                     static_cast<Py_ssize_t>(offsetof(PyTypeObject, tp_vectorcall)),
                                     READONLY, nullptr},
                                    {nullptr, 0, 0, 0, nullptr}};
    static PyType_Slot slots[] = {{Py_tp_members, members},
                                  {Py_tp_call, reinterpret_cast<void*>(base->tp_call)},
                                  {0, nullptr}};
    static PyType_Spec spec = {"korvel_settings.NodeType", 0, 0,
                               Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_VECTORCALL, slots};
    PyObject* type = PyType_FromSpecWithBases(&spec, reinterpret_cast<PyObject*>(base));
    if (type == nullptr)
        throw py::error_already_set();
    g_fast.metaCall = base->tp_call;
    return py::reinterpret_steal<py::object>(type);
}

// Node(...) and node.deserialize(...) as the fast entries above.
void InstallFastEntries(const py::object& node)
{
    g_fast.nodeType = reinterpret_cast<PyTypeObject*>(node.ptr());
    g_fast.nodeInfo = py::detail::get_type_info(typeid(Settings));
    g_fast.identifierName = PyUnicode_InternFromString("identifier");
    g_fast.optionsName = PyUnicode_InternFromString("options");
    if (g_fast.identifierName == nullptr || g_fast.optionsName == nullptr)
        throw py::error_already_set();
    const py::object method =
        py::reinterpret_steal<py::object>(PyDescr_NewMethod(g_fast.nodeType, &g_deserialize));
    if (!method)
        throw py::error_already_set();
    node.attr("deserialize") = method;
    // The bound __init__ behind InitNode, whose signature it keeps.
    g_fast.boundInit = py::handle(node).attr("__dict__")["__init__"].ptr();
    Py_INCREF(g_fast.boundInit);
    g_fast.initDoc = py::str(node.attr("__init__").attr("__doc__"));
    g_init.ml_doc = g_fast.initDoc.c_str();
    const py::object init =
        py::reinterpret_steal<py::object>(PyDescr_NewMethod(g_fast.nodeType, &g_init));
    if (!init)
        throw py::error_already_set();
    node.attr("__init__") = init;
    // The layout WrapNode fills, and the deallocation DeallocNode stands in for.
    const std::vector<py::detail::type_info*>& bound = py::detail::all_type_info(g_fast.nodeType);
    if (bound.size() != 1 || bound.front() != g_fast.nodeInfo ||
        g_fast.nodeInfo->holder_size_in_ptrs > py::detail::instance_simple_holder_in_ptrs() ||
        g_fast.nodeType->tp_dictoffset != 0)
        py::pybind11_fail("korvel_settings: Node does not have the simple instance layout");
    g_fast.dealloc = g_fast.nodeType->tp_dealloc;
    g_fast.nodeType->tp_dealloc = &DeallocNode;
    // Last: setting an attribute of the type may reset its slots.
    g_fast.nodeType->tp_vectorcall = &NewNode;
}

} // namespace

PYBIND11_MODULE(korvel_settings, m)
{
    m.doc() = "Settings of the processing nodes: read, check, write and animate option strings.";
    g_module = py::reinterpret_borrow<py::object>(m);
    py::exec(kExceptionClasses, m.attr("__dict__"));
    for (const char* name : {"KorvelException", "ProcException", "SettingsException",
                             "EffectException", "AnalyzerException", "LogicError"})
        m.attr(name).attr("__module__") = "korvel_settings";
    py::register_exception_translator(&Translate);
    // The module object lives as long as the interpreter; release it before it shuts down.
    py::module_::import("atexit").attr("register")(py::cpp_function([]() { g_module.release(); }));

    py::class_<PyNodeInfo>(m, "NodeInfo")
        .def_readonly("identifier", &PyNodeInfo::identifier)
        .def_readonly("class_name", &PyNodeInfo::className)
        .def_readonly("identifier_only", &PyNodeInfo::identifierOnly)
        .def_readonly("has_options", &PyNodeInfo::hasOptions)
        .def_readonly("family", &PyNodeInfo::family)
        .def_readonly("label", &PyNodeInfo::label)
        .def_readonly("meaning", &PyNodeInfo::meaning)
        .def_readonly("schema_version", &PyNodeInfo::schemaVersion)
        .def("__repr__", [](const PyNodeInfo& n)
             { return "NodeInfo(" + py::repr(py::str(n.identifier)).cast<std::string>() + ")"; });

    m.def(
        "nodes",
        []()
        {
            std::vector<PyNodeInfo> out;
            for (const Registry::Entry& entry : Registry::All())
                out.push_back({entry.Id(), entry.className, entry.IdentifierOnly(),
                               entry.describe != nullptr, NodeFamilyName(entry.text.family),
                               entry.text.label, entry.text.meaning, entry.schemaVersion});
            return out;
        },
        "Every class identifier, sorted, with its class and whether it is identifier-only.");

    py::class_<PyRange>(m, "Range")
        .def_property_readonly(
            "low", [](const PyRange& r)
            { return IntegerEnd(r.range.lowInteger, r.range.lowUnsigned, r.range.low); })
        .def_property_readonly(
            "high", [](const PyRange& r)
            { return IntegerEnd(r.range.highInteger, r.range.highUnsigned, r.range.high); })
        .def_property_readonly("low_included", [](const PyRange& r) { return r.range.lowIncluded; })
        .def_property_readonly("high_included",
                               [](const PyRange& r) { return r.range.highIncluded; })
        .def_property_readonly("outside", [](const PyRange& r) { return OutsideVerb(r.range); })
        .def_property_readonly("replacement",
                               [](const PyRange& r) { return Optional(r.range.replacement); })
        .def_property_readonly("period", [](const PyRange& r) { return Optional(r.range.period); })
        .def_property_readonly("text", [](const PyRange& r) { return RangeText(r.range, r.kind); })
        .def("__repr__",
             [](const PyRange& r) { return "Range(" + RangeText(r.range, r.kind) + ")"; });

    py::class_<PyKey>(m, "Key")
        .def_property_readonly("key", [](const PyKey& k) { return k.key.key; })
        .def_property_readonly("kind", [](const PyKey& k) { return ValueKindName(k.key.kind); })
        .def_property_readonly("label", [](const PyKey& k) { return k.key.label; })
        .def_property_readonly("meaning", [](const PyKey& k) { return k.key.meaning; })
        .def_property_readonly("unit", [](const PyKey& k) { return UnitName(k.key.unit); })
        .def_property_readonly("ranges",
                               [](const PyKey& k)
                               {
                                   std::vector<PyRange> ranges;
                                   for (const KeyRange& range : k.key.ranges)
                                       ranges.push_back({range, k.key.kind});
                                   return ranges;
                               })
        .def_readonly("default", &PyKey::defaultValue)
        .def_property_readonly(
            "default_text", [](const PyKey& k)
            { return k.key.hasDefault ? py::cast(k.key.defaultText) : py::none(); })
        .def_property_readonly("values", [](const PyKey& k) { return k.key.values; })
        .def_property_readonly("by_name", [](const PyKey& k) { return k.key.byName; })
        .def_property_readonly("choices",
                               [](const PyKey& k)
                               {
                                   std::vector<std::pair<std::int64_t, std::string>> choices;
                                   for (const EnumValue& choice : k.key.choices)
                                       choices.emplace_back(choice.code, choice.name);
                                   return choices;
                               })
        .def_property_readonly(
            "unlisted", [](const PyKey& k)
            { return k.key.unlisted ? py::cast(UnlistedName(*k.key.unlisted)) : py::none(); })
        .def_property_readonly("accepts", [](const PyKey& k) { return k.key.accepts; })
        .def_property_readonly("animatable",
                               [](const PyKey& k) { return AnimatableName(k.key.animatable); })
        .def_property_readonly("group", [](const PyKey& k) { return k.key.group; })
        .def_property_readonly("read_bits", [](const PyKey& k) { return k.key.readBits; })
        .def_property_readonly("kept_bits", [](const PyKey& k) { return k.key.keptBits; })
        .def_property_readonly("kept_unsigned", [](const PyKey& k) { return k.key.keptUnsigned; })
        .def_property_readonly("plain_number", [](const PyKey& k) { return k.key.plainNumber; })
        .def_property_readonly("meanings", [](const PyKey& k) { return k.key.meanings; })
        .def_property_readonly("rule", [](const PyKey& k) { return k.key.rule; })
        .def_property_readonly("absent_text",
                               [](const PyKey& k) { return Optional(k.key.absentText); })
        .def("__repr__",
             [](const PyKey& k)
             {
                 return "Key(" + py::repr(py::str(k.key.key)).cast<std::string>() + ", " +
                        ValueKindName(k.key.kind) + ")";
             });

    py::class_<PyNode>(m, "NodeDescription")
        .def_property_readonly("identifier", [](const PyNode& n) { return n.node.id; })
        .def_property_readonly("class_name", [](const PyNode& n) { return n.node.className; })
        .def_property_readonly("identifier_only",
                               [](const PyNode& n) { return n.node.identifierOnly; })
        .def_property_readonly("has_options", [](const PyNode& n) { return n.node.hasOptions; })
        .def_property_readonly("family",
                               [](const PyNode& n) { return NodeFamilyName(n.node.family); })
        .def_property_readonly("label", [](const PyNode& n) { return n.node.label; })
        .def_property_readonly("meaning", [](const PyNode& n) { return n.node.meaning; })
        .def_property_readonly("schema_version",
                               [](const PyNode& n) { return n.node.schemaVersion; })
        .def_readonly("keys", &PyNode::keys)
        .def("__repr__",
             [](const PyNode& n) {
                 return "NodeDescription(" + py::repr(py::str(n.node.id)).cast<std::string>() + ")";
             });

    m.def("describe", &Describe, py::arg("identifier"),
          "The node's family, label and meaning, and its keys in the order they are applied.");

    py::class_<Conf::FrameInfo>(m, "FrameInfo")
        .def(py::init(
                 [](std::uint32_t w, std::uint32_t h, std::int32_t num, std::int32_t den) {
                     return Conf::FrameInfo{w, h, num, den};
                 }),
             py::arg("width"), py::arg("height"), py::arg("aspect_num") = 1,
             py::arg("aspect_den") = 1)
        .def_readwrite("width", &Conf::FrameInfo::width)
        .def_readwrite("height", &Conf::FrameInfo::height)
        .def_readwrite("aspect_num", &Conf::FrameInfo::aspectNum)
        .def_readwrite("aspect_den", &Conf::FrameInfo::aspectDen)
        .def(
            "__eq__",
            [](const Conf::FrameInfo& a, const Conf::FrameInfo& b)
            {
                return a.width == b.width && a.height == b.height && a.aspectNum == b.aspectNum &&
                       a.aspectDen == b.aspectDen;
            },
            py::arg("other"), py::is_operator())
        .def("__repr__", &FrameRepr);

    py::class_<CropInfo>(m, "Crop")
        .def(py::init(
                 [](std::uint32_t left, std::uint32_t right, std::uint32_t top,
                    std::uint32_t bottom) {
                     return CropInfo{left, right, top, bottom};
                 }),
             py::arg("left") = 0, py::arg("right") = 0, py::arg("top") = 0, py::arg("bottom") = 0)
        .def_readwrite("left", &CropInfo::left)
        .def_readwrite("right", &CropInfo::right)
        .def_readwrite("top", &CropInfo::top)
        .def_readwrite("bottom", &CropInfo::bottom)
        .def(
            "__eq__",
            [](const CropInfo& a, const CropInfo& b) {
                return a.left == b.left && a.right == b.right && a.top == b.top &&
                       a.bottom == b.bottom;
            },
            py::arg("other"), py::is_operator())
        .def("__repr__", &CropRepr);

    py::class_<Settings>(m, "Node", py::metaclass(NodeMetaclass()))
        .def(py::init(&CreateNode), py::arg("identifier"), py::arg("options") = "")
        .def_property_readonly("identifier", [](const Settings& s) { return s.GetClassId(); })
        .def(
            "write",
            [](const Settings& s, bool full)
            { return WriteOptions(s, full ? WriteForm::Full : WriteForm::Short); },
            py::arg("full") = false)
        .def("is_empty", &Settings::IsEmpty)
        .def("is_equal_to", &Settings::IsEqualTo, py::arg("other"))
        .def("__eq__", &Equal, py::arg("other"))
        .def(
            "__ne__",
            [](const Settings& self, const py::object& other)
            {
                py::object equal = Equal(self, other);
                if (equal.is(py::reinterpret_borrow<py::object>(Py_NotImplemented)))
                    return equal;
                return py::object(py::bool_(!equal.cast<bool>()));
            },
            py::arg("other"))
        .def("clone", [](const Settings& s) { return std::unique_ptr<Settings>(s.Clone()); })
        .def("keys",
             [](const Settings& s)
             {
                 std::vector<std::string> keys;
                 const Registry::Entry& entry = EntryOf(s);
                 if (entry.describe != nullptr)
                 {
                     for (const KeyDescription& key : entry.describe())
                         keys.push_back(key.key);
                 }
                 return keys;
             })
        .def(
            "__getitem__",
            [](const Settings& s, const std::string& key)
            {
                const KeyValue value = ReadKey(s, key);
                const Registry::Entry& entry = EntryOf(s);
                const auto keys = entry.describe();
                return ValueObject(value, FindKey(keys, key));
            },
            py::arg("key"))
        .def("__setitem__", &SetItem, py::arg("key"), py::arg("value"))
        .def("__repr__", &Repr)
        .attr("__hash__") = py::none();

    InstallFastEntries(m.attr("Node"));

    py::class_<SettingsResizer, Settings>(m, "Resizer")
        .def(py::init(
                 [](const std::string& options)
                 {
                     auto resizer = std::make_unique<SettingsResizer>();
                     resizer->Deserialize(options);
                     return resizer;
                 }),
             py::arg("options") = "")
        .def("output_frame_size", &SettingsResizer::GetOutputFrameSize, py::arg("input"))
        .def(
            "roi",
            [](const SettingsResizer& r, const Conf::FrameInfo& input)
            {
                CropInfo source;
                CropInfo padding;
                const Conf::FrameInfo output = r.GetROI(input, source, padding);
                return py::make_tuple(output, source, padding);
            },
            py::arg("input"))
        .def(
            "coord_buffer",
            [](const SettingsResizer& r, const Conf::FrameInfo& input)
            {
                const auto buffer = r.CalculateCoordBuffer(input);
                return std::vector<float>(buffer.begin(), buffer.end());
            },
            py::arg("input"))
        .def("is_enabled", &SettingsResizer::IsEnabled);

    using Cut = SettingsFilterCutController;
    py::class_<Cut::Interval>(m, "Interval")
        .def_readonly("begin", &Cut::Interval::begin)
        .def_readonly("end", &Cut::Interval::end)
        .def_readonly("offset", &Cut::Interval::offset)
        .def_readonly("deleted", &Cut::Interval::deleted)
        .def("__repr__",
             [](const Cut::Interval& i)
             {
                 std::ostringstream out;
                 out << "Interval(" << i.begin << ", " << i.end << ", offset=" << i.offset
                     << ", deleted=" << (i.deleted ? "True" : "False") << ")";
                 return out.str();
             });

    py::class_<Cut, Settings>(m, "CutController")
        .def(py::init([]() { return std::make_unique<Cut>(); }))
        .def_readonly_static("OPEN_END", &Cut::OPEN_END)
        .def_readonly_static("NO_TIME", &Cut::NO_TIME)
        .def(
            "add_interval",
            [](Cut& c, avTime begin, avTime end, bool deleted)
            { c.AddInterval(begin, end, 0, deleted); },
            py::arg("begin"), py::arg("end"), py::arg("deleted"))
        .def("reset", &Cut::Reset)
        .def("cut_to_duration", &Cut::CutToDuration, py::arg("max_duration"), py::arg("duration"))
        .def("is_enabled", &Cut::IsEnabled)
        .def("overall_duration", &Cut::GetOverallDuration, py::arg("duration"))
        .def("intervals",
             [](const Cut& c)
             {
                 const auto& list = c.GetIntervalList();
                 return std::vector<Cut::Interval>(list.begin(), list.end());
             })
        .def("interval_index", &Cut::GetIntervalIndex, py::arg("t"))
        .def("source_to_result", &Cut::Source2Result, py::arg("t"))
        .def(
            "result_to_source",
            [](const Cut& c, avTime t) -> std::optional<avTime>
            {
                const avTime source = c.Result2Source(t);
                if (source == Cut::NO_TIME)
                    return std::nullopt;
                return source;
            },
            py::arg("t"))
        .def("is_point_deleted", &Cut::IsPointDeleted, py::arg("t"));

    py::class_<Keyframe>(m, "Keyframe")
        .def_readonly("time", &Keyframe::time)
        .def_property_readonly("interpolation",
                               [](const Keyframe& k) { return InterpolationName(k.interpolation); })
        .def_readonly("value", &Keyframe::value)
        .def("__repr__",
             [](const Keyframe& k)
             {
                 return "Keyframe(" + std::to_string(k.time) + ", " +
                        InterpolationName(k.interpolation) + ", " +
                        py::repr(py::str(k.value)).cast<std::string>() + ")";
             });

    py::class_<AnimationTrack>(m, "Track")
        .def_readonly("key", &AnimationTrack::key)
        .def_readonly("keyframes", &AnimationTrack::keyframes);

    py::class_<Animation>(m, "Animation")
        .def(py::init(&Animation::Read), py::arg("identifier"), py::arg("options"), py::arg("text"))
        .def_property_readonly("identifier", &Animation::Id)
        .def_property_readonly("options", &Animation::Options)
        .def_property_readonly("tracks", &Animation::Tracks)
        .def("write", &Animation::Write)
        .def("evaluate", &Animation::Evaluate, py::arg("t"))
        .def(
            "evaluate_into",
            [](const Animation& a, std::int64_t t, Settings& node) { a.EvaluateInto(t, node); },
            py::arg("t"), py::arg("node"))
        .def(
            "number_at",
            [](const Animation& a, std::size_t track, std::int64_t t)
            {
                if (track >= a.Tracks().size())
                    throw py::index_error("no track " + std::to_string(track));
                return a.NumberAt(track, t);
            },
            py::arg("track"), py::arg("t"))
        .def(
            "range_of",
            [](const Animation& a, std::size_t track)
            {
                if (track >= a.Tracks().size())
                    throw py::index_error("no track " + std::to_string(track));
                return a.RangeOf(track);
            },
            py::arg("track"))
        .def(
            "__eq__", [](const Animation& a, const Animation& b) { return a == b; },
            py::arg("other"), py::is_operator())
        .attr("__hash__") = py::none();

    m.def(
        "animate",
        [](const Settings& node, const std::string& text)
        { return Animation::Read(node.GetClassId(), WriteOptions(node, WriteForm::Full), text); },
        py::arg("node"), py::arg("text"), "The animation `text` of the node's current options.");

    // Stored nodes: a node (or an animated one) as one line of text a project file keeps, and
    // back, upgraded from an older schema version of its class.
    py::class_<PyStoredNode>(m, "StoredNode")
        .def_readonly("node", &PyStoredNode::node)
        .def_readonly("animation", &PyStoredNode::animation)
        .def_readonly("stored_version", &PyStoredNode::storedVersion)
        .def("__repr__",
             [](const PyStoredNode& s)
             {
                 return "StoredNode(" + py::repr(s.node.attr("identifier")).cast<std::string>() +
                        ", stored_version=" + std::to_string(s.storedVersion) + ")";
             });
    m.def(
        "store_node",
        [](const py::object& node)
        {
            if (py::isinstance<Animation>(node))
                return StoreNode(node.cast<const Animation&>());
            if (py::isinstance<Settings>(node))
                return StoreNode(node.cast<const Settings&>());
            throw py::type_error("store_node() takes a Node or an Animation");
        },
        py::arg("node"),
        "The stored-node text of `node` (identifier, schema version, full option string) or of an "
        "Animation (the same, with its animation text).");
    m.def(
        "read_stored_node",
        [](const std::string& text)
        {
            StoredNode read = ReadStoredNode(text);
            return PyStoredNode{py::cast(std::move(read.node)),
                                read.animation ? py::cast(std::move(*read.animation)) : py::none(),
                                read.storedVersion};
        },
        py::arg("text"),
        "Reads a stored-node text, running its class's upgrade steps from the version it was "
        "written with.");
    m.def(
        "rename_key",
        [](const std::string& options, const std::string& from, const std::string& to)
        { return RenameKey(options, from, to); },
        py::arg("options"), py::arg("old"), py::arg("new"),
        "`options` (an option string or an animation text) with the key `old` called `new`.");

    // For the benchmark: an empty bound call, and the C++ call timed inside C++ (with `found`,
    // the class's entry is looked up once, as Node(...) keeps it for a repeated identifier).
    m.def("_empty", []() {});
    m.def(
        "_time_deserialize",
        [](const std::string& id, const std::string& options, int count, bool create, bool found)
        {
            std::unique_ptr<Settings> object = CreateNode(id, "");
            const Registry::Entry& entry = CreatableEntry(id);
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < count; ++i)
            {
                if (create && found)
                    object = CreateFrom(entry, options);
                else if (create)
                    object = CreateNode(id, options);
                else
                    object->Deserialize(options);
            }
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            return spent.count() / count;
        },
        py::arg("identifier"), py::arg("options"), py::arg("count"), py::arg("create") = false,
        py::arg("found") = false);
}
