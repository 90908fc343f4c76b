// vestrin_obra_banco.h - the slab reinforcement step run whole on the slab
// steps' anchor building (banco_mallas.h): n storeys, each its own group
// with one 60 m x 60 m solid mesh on a 0.25 m grid (241 alignments a
// direction) over 121 columns, its slab files written by the slab model's
// own code, and around it what the step reads besides: the mesh list
// ARMMALL.TMP (its head with the eight tables written by the tables' own
// writers, then every mesh to reinforce, its one 0.25 m slab with no base
// reinforcement), ARMPREDE.TMP with no predefined bars, the earlier
// calculation's stamp, and the installed EHE-08 materials, options and
// catalogs of the build's drive.  The step then builds every law (shares,
// minimums, cuts) into LS.ley, the node quantities into LS.cua, and, unless
// the layout is switched off, the bars of every mesh into MA<nnn>.ALO,
// unified.  Header only.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "armlosas.h"
#include "armrech.h"
#include "banco_mallas.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "losals.h"
#include "prueba_armmall.h"
#include "salpaso.h"
#include "tablosas.h"
#include "velkconf.h"

namespace vestrin_banco {

// Bars of 12 mm every 250, 150 and 100 mm and of 16 mm every 100 mm with
// no base, for any depth from 0.10 to 0.50 m (series indices 3 and 5 of the
// installed EHE-08 materials); one waffle entry, never used.
inline std::string cabecera_lista(const char *obra)
{
    static uint16_t diams[2] = {3, 5};
    static tab_ent_losas_t ent[4] = {{{0, 0}, {250, 3}, 0.10, 0.50},
                                     {{0, 0}, {150, 3}, 0.10, 0.50},
                                     {{0, 0}, {100, 3}, 0.10, 0.50},
                                     {{0, 0}, {100, 5}, 0.10, 0.50}};
    static tab_ent_reti_t entReti[1] = {{{0, 0}, {1, 3}, {0, 0}, 0.10, 0.50}};
    tabla_armado_t losas{}, reti{}, punz{};
    losas.clase = TABLA_LOSAS, losas.tipo = 'I', losas.nombre = const_cast<char *>("Losas");
    losas.diametros = tab_diametros_t{0, 2, diams};
    losas.numEntradas = 4, losas.lista.losas = ent;
    reti.clase = TABLA_RETI, reti.tipo = 'S', reti.nombre = const_cast<char *>("Reticular");
    reti.diametros = tab_diametros_t{0, 2, diams};
    reti.numEntradas = 1, reti.lista.reti = entReti;
    punz.clase = TABLA_PUNZ, punz.nombre = const_cast<char *>("Punz");
    punz.diametros = tab_diametros_t{0, 2, diams};
    FILE *w = tmpfile();
    if (w == NULL) return "";
    fprintf(w, "%s\r\n1\r\n", obra);
    const tabla_armado_t *orden[8] = {&losas, &losas, &losas, &losas, &reti, &reti, &punz, &punz};
    for (int k = 0; k < 8; k++) {
        fprintf(w, "0\r\n");
        if (k < 4) tablosas_graba_losas(w, orden[k], &DatMater.serie[0]);
        else if (k < 6) tablosas_graba_reti(w, orden[k], &DatMater.serie[0]);
        else tablosas_graba_diam(w, orden[k], &DatMater.serie[0]);
    }
    fprintf(w, "0\r\n");   // a full run
    std::string t((size_t)ftell(w), '\0');
    rewind(w);
    if (fread(&t[0], 1, t.size(), w) != t.size()) t.clear();
    fclose(w);
    return t;
}

inline void escribe(const std::filesystem::path &ruta, const std::string &texto)
{
    std::filesystem::create_directories(ruta.parent_path());
    FILE *f = std::fopen(ruta.string().c_str(), "wb");
    if (f == NULL || std::fwrite(texto.data(), 1, texto.size(), f) != texto.size() || std::fclose(f) != 0) {
        fprintf(stderr, "vestrin: no se escribe %s\n", ruta.string().c_str());
        std::exit(1);
    }
}

// The building of `plantas` storeys as job `obra` with its lists, on the
// benchmark's drive; the slab model's files and the lists once.
inline void prepara(const char *obra, int plantas)
{
    bm_construye(obra, plantas);
    if (!lc_graba_version_ls(obra)) {
        fprintf(stderr, "vestrin: no se graba LS.ver\n");
        std::exit(1);
    }
    std::string lista = cabecera_lista(obra);
    prueba_malla_lista_t m;
    m.losas.resize(1);
    m.losas[0].canto = 0.25;
    m.losas[0].base = {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}};
    const std::string bloque = prueba_bloque_malla(m);
    for (int p = 0; p < plantas; p++) lista += "1 ; Malla " + std::to_string(p + 1) + " se arma\r\n" + bloque;
    lista += "FIN\r\n";
    escribe(banco_mallas_detalle::sistema("\\ARMMALL.TMP"), lista);
    std::vector<prueba_grupo_prede_t> grupos((size_t)plantas);
    for (int p = 0; p < plantas; p++) grupos[(size_t)p].numero = p;
    escribe(banco_mallas_detalle::sistema("\\ARMPREDE.TMP"), prueba_armprede(grupos));
}

// One run of the step over the prepared job, as the driver runs it; its
// code (VS_BIEN, else the reason is printed).
inline int corre(const char *obra)
{
    salpaso_t *set = sp_crea("\\SALPASO.JRN");
    struct aviso_t {
        static void mensaje(void *, BOOL, const char *) {}
        static BOOL cancelado(void *) { return FALSO; }
    };
    vs_ejecucion_t e{obra, "\\ARMMALL.TMP", "\\ARMPREDE.TMP", set, NULL, aviso_t::mensaje, aviso_t::cancelado};
    const int r = lc_arma_losas(&e);
    if (r == VS_BIEN && !sp_confirma(set)) {
        fprintf(stderr, "vestrin: no se confirman sus ficheros\n");
        sp_libera(set);
        return VS_FICHEROS;
    }
    if (r != VS_BIEN) fprintf(stderr, "vestrin: %d: %s\n", r, vs_motivo());
    sp_libera(set);
    return r;
}

// The build's drive copied in (its CONFIG and BRALDEN folders) and the
// installed EHE-08 materials read: false, said under the bench's name,
// when they are not there.
inline bool abre_unidad(const char *banco)
{
    BancoUnidad &unidad = banco_unidad();
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "BRALDEN"});
    Internacional.idioma = 1;
    Internacional.norma = 1;
    dmater_lee_datmater(1, 1);
    if (DatMater.numSeries < 1 || DatMater.serie[0].numDiams < 6) {
        fprintf(stderr, "%s: no se leen los materiales instalados\n", banco);
        return false;
    }
    return true;
}

}   // namespace vestrin_banco
