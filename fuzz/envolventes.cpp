// envolventes.cpp - fuzz target of the bar envelope files of the beam
// results (barra.pes and its three neighbours in the job's temporary
// folder, fpe.h) as the beam results read them: the input is cut into the
// four files by its first six bytes (three little-endian lengths, the rest
// the last file), the files are opened for reading and the envelopes of
// bars 1 to 9 of every kind read, and the inclined bars' file alike.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fpe.h"
#include "fz_gancho.h"
#include "obra_fuzz.h"
#include "obra.h"
#include "obrapath.h"
#include "velkstr.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static std::string rutas[4];
    if (rutas[0].empty()) {
        fz_obra_fuzz_inicia();
        for (int t = 0; t < 4; t++) rutas[t] = fz_ruta_relativa(fpe_nombre(&vdefObra, t));
    }
    if (tam < 6) return 0;
    size_t resto = tam - 6, desde = 6;
    for (int t = 0; t < 4; t++) {
        size_t n = resto;
        if (t < 3) {
            n = (size_t)datos[2 * t] | ((size_t)datos[2 * t + 1] << 8);
            if (n > resto) n = resto;
        }
        // the inclined bars' file takes the bars' bytes: kinds 0, 1 and 3
        // come from the input, kind 2 repeats kind 0
        const int tipo = t == 2 ? FPE_TRANS_CIMENTACION : t == 3 ? FPE_BARRAS_INCLINADAS : t;
        if (!fz_escribe(rutas[tipo].c_str(), datos + desde, n)) return 0;
        if (t < 3) desde += n, resto -= n;
        else break;
    }
    fz_lee([] {
        fpe_abre(&vdefObra, "rb", FALSO, FALSO);
        for (int tipo : {FPE_BARRAS, FPE_ENTRE_BARRAS, FPE_TRANS_CIMENTACION}) {
            FILE *f = fpe_fichero(tipo);
            if (f == NULL) continue;
            for (int n = 1; n < 10; n++)
                (void)fpe_lee_o_graba(n, FALSO, f, tipo, fpeMaximos, tipo == FPE_TRANS_CIMENTACION ? NULL : fpeMinimos,
                                      FALSO);
        }
        fpe_cierra(FALSO);
        fpe_abre(&vdefObra, "rb", CIERTO, FALSO);
        if (FILE *f = fpe_fichero(FPE_BARRAS_INCLINADAS))
            for (int n = 1; n < 10; n++)
                (void)fpe_lee_o_graba(n, FALSO, f, FPE_BARRAS_INCLINADAS, fpeMaximos, fpeMinimos, FALSO);
        fpe_cierra(CIERTO);
    }, [] {
        // whichever set the refused read had open (closing takes all four)
        fpe_cierra(fpe_fichero(FPE_BARRAS_INCLINADAS) != NULL ? CIERTO : FALSO);
    });
    return 0;
}
