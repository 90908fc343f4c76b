// elementos.cpp - fuzz target of the element records (frelems.h): the
// first byte chooses the record's kind code (its low nibble: 0 explicit
// matrices, 1 no stiffness, 2 a use, 3 a moved use, 4..13 the typed kinds
// 0xFE01..0xFE0A), bit 0x20 whether the file carries masses, and bits 0x10,
// 0x40 and 0x80 the parameter file's version, one of those the kinds' fields
// depend on (0x10 alone 109, none 103; then 100, 101, 105, 106, 107, 108);
// the rest is the record after its type code, behind a location vector of
// the kind's variables.  The seeds are the kinds' test records.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "frelems.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        listo = true;
    }
    if (tam < 1 || tam > FR_TAM_REGISTRO_MAX - 200) return 0;
    static const uint16_t codigos[14] = {0xFFFF, 0x0000, 0xFFFE, 0xFFFD, 0xFE01, 0xFE02, 0xFE03,
                                         0xFE04, 0xFE05, 0xFE06, 0xFE07, 0xFE08, 0xFE09, 0xFE0A};
    static const uint16_t nevab[14] = {4, 3, 6, 6, 9, 12, 36, 3, 12, 2, 2, 2, 2, 6};
    const int k = (datos[0] & 0x0F) % 14;
    static const uint16_t versiones[8] = {103, 109, 100, 101, 105, 106, 107, 108};
    const uint16_t version = versiones[((datos[0] >> 4) & 1) | ((datos[0] >> 5) & 6)];
    const BOOL masas = (datos[0] & 0x20) ? CIERTO : FALSO;
    std::vector<unsigned char> registro;
    auto u16 = [&](unsigned v) {
        registro.push_back((unsigned char)v);
        registro.push_back((unsigned char)(v >> 8));
    };
    u16(nevab[k]);
    for (unsigned i = 1; i <= nevab[k]; i++) {
        u16(i);
        u16(0);
    }
    if (version >= 104) u16(0);
    u16(codigos[k]);
    registro.insert(registro.end(), datos + 1, datos + tam);
    fz_lee([&] {
        fr_buffer_t b;
        fr_buffer_inicia(&b);
        fr_buffer_crea(&b, FR_TAM_REGISTRO_MAX, 'L');
        memcpy(b.buf_lect, registro.data(), registro.size());
        b.bytes_leidos = (int32_t)registro.size();
        std::vector<double> estif(nevab[k] * (nevab[k] + 1) / 2), emasa(estif.size()), eload(3 * nevab[k]);
        datos_elem_t d{};
        d.estif = estif.data();
        d.emasa = masas ? emasa.data() : NULL;
        d.eload = eload.data();
        front_lim_t lim{};
        fr_opciones_lectura_t op{version, 64, 3, masas, CIERTO, &lim, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &d);
        fr_libera_datos_elem(v, &d);
        fr_buffer_libera(&b);
    });
    return 0;
}
