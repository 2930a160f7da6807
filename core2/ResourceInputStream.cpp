/*
 * Copies a whole resource into m_buffer, so the engine's block can be freed inside Open and later
 * reads need no engine.
 */
#include "core2/ResourceInputStream.h"
#include "core2/StringUtils.h"
#include "platform/EngineInterface.h"

namespace Core {

void CResourceInputStream::Create(THolder<CResourceInputStream>& out)
{
    out = THolder<CResourceInputStream>(new CResourceInputStream());
}

THolder<CResourceInputStream> CResourceInputStream::Create()
{
    THolder<CResourceInputStream> out;
    Create(out);
    return out;
}

bool CResourceInputStream::Open(const wchar_t* path) { return Open(std::wstring(path ? path : L"")); }

bool CResourceInputStream::Open(const std::wstring& path)
{
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    std::uint32_t size = 0;
    void* block = engine ? engine->Resource_Load(NarrowCopy(path).c_str(), &size) : nullptr;
    std::vector<std::uint8_t> bytes;
    // Without a block, bytes stays empty, and the Assign below still replaces what an earlier Open
    // left.
    if (block) {
        auto* p = static_cast<const std::uint8_t*>(block);
        bytes.assign(p, p + size);
        engine->Resource_Free(block);
    }
    // Gives back the interface obtained above, after its last use in Resource_Free.
    if (engine) engine->Release();
    m_buffer.Assign(std::move(bytes));
    return true;
}

} // namespace Core
