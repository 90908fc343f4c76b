// noltra.cpp - fuzz target of the renumbering step's reading of the model
// (noltra.h): the first byte chooses the file the rest of the input
// replaces (0 ELEMENTO.PRV, 1 ELEMENTO.SST, 2 NODFIJOS.PRV, 3 COACC.PRV,
// 4 PARAMETR.SST, 5 PARAMETR.PRV) in a small sound model of one
// substructure with two uses among four general records; the model is
// checked and, when sound, its outputs written to the FUZZ folder.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "noltra.h"
#include "velkfrnt.h"

// Low byte first. The braces build a two-character string from the bytes themselves, so zero bytes
// are kept; u32 puts the low half first in the same way.
static std::string u16(unsigned v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
static std::string u32(uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); }
static std::string f64(double d)
{
    std::string s(8, '\0');
    memcpy(&s[0], &d, 8);
    return s;
}

// A 46-byte record with three consecutive numbers from g, so parte(2, 4) carries 4, 5 and 6; x
// goes in the first of its three doubles.
static std::string parte(double x, int32_t g)
{
    return u16(3) + u32(g) + u32(g + 1) + u32(g + 2) + u16(0) + u16(0xFE04) + u16(0) + f64(x) + f64(0) + f64(0) +
           u16(0);
}

// A 60-byte record, longer than the one from parte; its two calls below differ only in n (0 and 1)
// and dy (5 and 9).
static std::string uso(uint16_t n, double dy)
{
    return u16(3) + u32(4) + u32(5) + u32(6) + u16(0) + u16(0xFFFD) + u16(1) + u32(9) + u16(n) + u16(0) + f64(1.0) +
           f64(0) + f64(dy) + f64(0);
}

static void pon(const char *nombre, const std::string &s)
{
    fz_escribe((std::string("usr/VELK/FRONT/") + nombre).c_str(), (const uint8_t *)s.data(), s.size());
}

// Gives the whole file as raw bytes, or an empty string when it cannot be opened.
static std::string toma(const char *nombre)
{
    std::string s;
    FILE *f = fopen((fz_unidad_c() + "/usr/VELK/FRONT/" + nombre).c_str(), "rb");
    if (f == NULL) return s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static const char *const nombres[6] = {"ELEMENTO.PRV", "ELEMENTO.SST", "NODFIJOS.PRV",
                                           "COACC.PRV",    "PARAMETR.SST", "PARAMETR.PRV"};
    static std::string sanos[6];
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (!fz_entra_carpeta_fuzz()) std::abort();   // the outputs' folder
        // These records must agree with the counts set below: four here for f.NumElem, two in
        // sanos[1] for s.NumElem, and two entries each in sanos[2] and sanos[3] for f.NumGdlFijos.
        sanos[0] = parte(1, 1) + uso(0, 5) + parte(2, 4) + uso(1, 9);
        sanos[1] = parte(10, 1) + parte(20, 4);
        sanos[2] = u32(1) + u32(12);
        sanos[3] = f64(0) + f64(0);
        for (int i = 0; i < 4; i++) pon(nombres[i], sanos[i]);
        front_t f{};
        f.NumVar = 12;
        f.NumElem = 4;
        f.NumHip = 1;
        f.NumGdlFijos = 2;
        f.campo_byte_1 = 8;
        f.NumSubEstructuras = 1;
        fr_graba_param(&f, CIERTO, NULL);
        fr_abre_param_sst(FALSO);
        front_t s{};
        fr_inic_param_sst(&s, 109, 1);
        s.NumVar = 9;
        s.NumElem = 2;
        s.NumHip = 1;
        s.NumVarExternas = 3;
        s.numUsos = 2;
        fr_graba_param_sst(0, &s);
        fr_cierra_param_sst();
        // Both parameter files are kept as bytes once written and closed, so later runs restore
        // them without calling their writers again.
        sanos[4] = toma("PARAMETR.SST");
        sanos[5] = toma("PARAMETR.PRV");
        listo = true;
    }
    if (tam < 1) return 0;
    const int cual = datos[0] % 6;
    // All six files are rewritten on each run, so nothing from an earlier input stays behind. A
    // first byte of 7 gives 7 % 6 = 1 and replaces ELEMENTO.SST; a one-byte input leaves the
    // chosen file empty.
    for (int i = 0; i < 6; i++) pon(nombres[i], i == cual ? std::string((const char *)datos + 1, tam - 1) : sanos[i]);
    static const nol_salidas_t salidas = {"/usr/VELK/FUZZ/ELEMENTO.DAT", "/usr/VELK/FUZZ/POS.V3D",
                                          "/usr/VELK/FUZZ/NELEM.V3D",    "/usr/VELK/FUZZ/USOS.V3D",
                                          "/usr/VELK/FUZZ/LIM.V3D",      "/usr/VELK/FUZZ/PARAMETR.FRT"};
    // The result is ignored because a refused model is an acceptable outcome here.
    fz_lee([&] {
        std::string errores;
        nol_convierte(&salidas, &errores, NULL);
    });
    return 0;
}
