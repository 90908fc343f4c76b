// elemfich.cpp - fuzz target of the index of the element files
// (elemento.h): the first byte chooses the file the rest of the input
// replaces (0 NELEM.V3D, 1 POS.V3D, 2 USOS.V3D, 3 LIM.V3D) in a small sound
// model of one substructure with two uses and two general floor parts; the
// index is opened and every element read.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "elemento.h"
#include "fz_gancho.h"
#include "velkfrnt.h"

static std::string u16(unsigned v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
static std::string u32(uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); }
static std::string f64(double d)
{
    std::string s(8, '\0');
    memcpy(&s[0], &d, 8);
    return s;
}

static std::string parte(double x)
{
    return u16(3) + u32(1) + u32(2) + u32(3) + u16(0) + u16(0xFE04) + u16(0) + f64(x) + f64(0) + f64(0) + u16(0);
}

static void pon(const char *nombre, const std::string &s)
{
    fz_escribe((std::string("usr/VELK/FRONT/") + nombre).c_str(), (const uint8_t *)s.data(), s.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        // the element files first: they make the folder the parameters go to
        pon("ELEMENTO.DAT", parte(1) + parte(2));
        pon("ELEMENTO.SST", parte(10) + parte(20));
        front_t f{};
        f.NumVar = 9;
        f.NumHip = 1;
        f.NumSubEstructuras = 1;
        fr_graba_param(&f, FALSO, NULL);
        fr_abre_param_sst(FALSO);
        front_t s{};
        fr_inic_param_sst(&s, 109, 1);
        s.NumVar = 9;
        s.NumElem = 2;
        s.NumHip = 1;
        s.numUsos = 2;
        fr_graba_param_sst(0, &s);
        fr_cierra_param_sst();
        listo = true;
    }
    if (tam < 1) return 0;
    const std::string pos = u32(0x7FFFFFFF) + u16(1) + u32(0) + u32(0) + u32(46) + u32(1) + u32(46) + u32(46) +
                            u32(2) + u32(0) + u32(46) + u32(3) + u32(46) + u32(46);
    const std::string usos = u16(1) + u16(0) + "S" + f64(0) + f64(5) + f64(0) + u32(1) + u16(1) + u16(1) + "S" +
                             f64(0) + f64(9) + f64(0) + u32(1);
    const std::string sanos[4] = {u32(2) + u32(2) + u32(2), pos, usos, std::string(48, '\0')};
    static const char *const nombres[4] = {"NELEM.V3D", "POS.V3D", "USOS.V3D", "LIM.V3D"};
    const int cual = datos[0] % 4;
    for (int i = 0; i < 4; i++)
        pon(nombres[i], i == cual ? std::string((const char *)datos + 1, tam - 1) : sanos[i]);
    fz_lee(
        [&] {
            const uint32_t total = elemento_abre_ficheros();
            double lim[6];
            elemento_lee_limites(lim);
            for (uint32_t i = 0; i < total && i < 64; i++) {
                elemento_t e{};
                elemento_lee(i, &e);
                elemento_libera(&e);
            }
            elemento_cierra_ficheros();
        },
        [] {
            // a read refused inside the super-elements' records leaves
            // PARAMETR.SST open (first: the elements' own close may be
            // refused too); the streams are closed after this
            if (fr_param_sst_abierto()) fr_cierra_param_sst();
            elemento_cierra_ficheros();
        });
    return 0;
}
