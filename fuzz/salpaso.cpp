// salpaso.cpp - fuzz target of a calculation step's output journal
// (columnprog/frame/salpaso.h): the input is SALPASO.JRN, read by the
// recovery a step runs at its start, with an output's temporary and its
// final file on the drive.  Whatever the journal says, only files named as
// an output's temporary may move: every other file of the drive stays.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "salpaso.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        listo = true;
    }
    static const uint8_t viejo[] = {'v', 'i', 'e', 'j', 'o'}, nuevo[] = {'n', 'u', 'e', 'v', 'o', '!'};
    if (!fz_escribe("OBRAS/CASA.Q8E", viejo, sizeof viejo) || !fz_escribe("OBRAS/CASA.~00", nuevo, sizeof nuevo) ||
        !fz_escribe("OBRAS/OTRA.Q8E", viejo, sizeof viejo) ||
        !fz_escribe("usr/VELK/BRALDEN/SALPASO.JRN", datos, tam))
        return 0;
    fz_lee([&] { (void)sp_recupera("\\usr\\VELK\\BRALDEN\\SALPASO.JRN"); });
    // a file that is no output's temporary is never replaced
    std::error_code e;
    if (fs::file_size("OBRAS/OTRA.Q8E", e) != sizeof viejo) std::abort();
    std::error_code ec;
    fs::remove("usr/VELK/BRALDEN/SALPASO.JRN", ec);
    return 0;
}
