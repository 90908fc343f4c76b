// obtramo2.cpp - fuzz target of the column walk's reads of the worst-case
// sets (obtramo2.h) in the job's EPP file, as the column design walks a
// column: from its top span down, then its start.  The input:
//
//   byte 0        the column's shape: 1 + b % 3 storeys of a concrete
//                 column on the foundation, 1 + (b / 3) % 2 spans each
//   4 bytes       the start's stored position (int32)
//   4 bytes each  every span's stored position, bottom-up
//   the rest      the EPP file
//
// The sets a walk hands over are used as the design uses them (the list of
// the piece's entries and each entry's forces, the prevailing moment): a
// stop while they are used is a fault of the reader, which took them.  The
// seeds are written by fz_semillas_resultados.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "descpiez.h"
#include "dimenpil.h"
#include "esfpil.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "hpesimo.h"
#include "obra.h"
#include "obrapath.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "pilares.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define NUM_FORMAS 6

static obra_t s_obra;
static pilar_t *s_pilares[NUM_FORMAS];
static std::string s_ruta_epp;   // the EPP file under drive C
static bool s_en_uso;            // inside the callback: a stop is a fault

// The job of the column: three floors of 3 m, one a group.
static void crea_obra(void)
{
    s_obra.nombre = cad_duplica("\\OBRAS\\PIL.Q8E");
    s_obra.numPlantas = 3;
    s_obra.planta = (planta_t *)mem_calloc(3, sizeof(planta_t));
    for (int i = 0; i < 3; i++) s_obra.planta[i].altura = 3.0;
    s_obra.numGrupos = 3;
    s_obra.grupo = (grupo_t *)mem_calloc(3, sizeof(grupo_t));
    for (int i = 0; i < 3; i++) s_obra.grupo[i].numPlantas = 1;
    char *r = opath_fichero_obra_tmp(s_obra.nombre, ".EPP");
    s_ruta_epp = r;
    cad_libera(r);
    for (char &c : s_ruta_epp)
        if (c == '\\') c = '/';
    while (!s_ruta_epp.empty() && s_ruta_epp[0] == '/') s_ruta_epp.erase(0, 1);
}

// A concrete column of `plantas` storeys and `tramos` spans each, with its
// calculation data and an empty result tree; kept for the whole run.
static pilar_t *crea_pilar(uint16_t plantas, uint16_t tramos)
{
    pilar_t *p = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
    p->ref = cad_duplica("P1");
    p->gpf = plantas;
    p->numPlantas = plantas;
    p->cota_inf_apoyo_gpi = -0.5;
    p->calc = pilcalc_crea(0);
    p->planta = (planta_pilar_t *)mem_calloc(plantas, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < plantas; k++) {
        planta_pilar_t *pl = &p->planta[k];
        pl->pieza = descpiez_crea_hormigon_rectangular(0.3, 0.3);
        pl->tramos.numTramos = tramos;
        pl->tramos.tramo = (tramo_pilar_t *)mem_calloc(tramos, sizeof(tramo_pilar_t));
        for (uint16_t t = 0; t < tramos; t++) pl->tramos.tramo[t] = {-0.3, 0.0, 0};
        pl->calc = pilcalc_crea(tramos);
    }
    dimenpil_crea_resultado_pilar(p);
    return p;
}

// What the design does with the sets of a span.
static void usa(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                pesimos_t *pesimos_sup, combs_pilar_t *, combs_pilar_t *, combs_pilar_t *, combs_pilar_t *,
                tramo_result_t *, tramo_result_t *, obra_t *obra, pilar_t *, uint16_t)
{
    s_en_uso = true;
    const struct {
        planta_pilar_t *planta;
        pesimos_t *pesimos;
    } lados[] = {{planta_inf, pesimos_inf}, {planta_sup, pesimos_sup}};
    for (const auto &l : lados) {
        if (l.pesimos == NULL) continue;
        fz_exige(l.pesimos->vertices.numero > 0 && l.pesimos->vertices.lista != NULL, "obtramo2",
                 "a set handed over without vertices");
        const uint16_t n = hpesimo_num_combs(obra, l.planta, l.pesimos, NULL, NULL);
        fz_exige(n == l.pesimos->vertices.numero, "obtramo2", "the piece's list is not the set");
        for (uint16_t i = 0; i < n; i++) {
            double N, Mx, My;
            fz_exige(hpesimo_esfuerzos(i, &N, &Mx, &My, NULL, l.pesimos) != 0, "obtramo2", "an entry of the set");
        }
    }
    (void)dimenpil_predomina_mx(pesimos_inf, pesimos_sup);
    s_en_uso = false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        fz_copia_de_la_unidad("usr/VELK/Q8W");
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
        std::filesystem::create_directories(fz_unidad_c() + "/OBRAS");   // the job's folder
        crea_obra();
        for (int f = 0; f < NUM_FORMAS; f++) s_pilares[f] = crea_pilar((uint16_t)(1 + f % 3), (uint16_t)(1 + (f / 3) % 2));
        listo = true;
    }
    if (tam < 1) return 0;
    static pilar_t *p;
    p = s_pilares[datos[0] % NUM_FORMAS];
    const uint16_t numTramos = obtramo_num_tramos(p);
    const size_t cabecera = 1 + 4 * (size_t)(1 + numTramos);
    if (tam < cabecera) return 0;
    auto le32 = [&](size_t i) {
        return (int32_t)((uint32_t)datos[i] | (uint32_t)datos[i + 1] << 8 | (uint32_t)datos[i + 2] << 16 |
                         (uint32_t)datos[i + 3] << 24);
    };
    p->calc->posArranques = le32(1);
    for (uint16_t t = 0; t < numTramos; t++) obtramo_calculo(p, t)->posEnvolventes = le32(5 + 4 * (size_t)t);
    if (!fz_escribe(s_ruta_epp.c_str(), datos + cabecera, tam - cabecera)) return 0;
    s_en_uso = false;
    fz_lee([] {   // a refused read's file is closed by fz_lee
        FILE *f = esfpil_abre_fichero_pesimos(s_obra.nombre);
        for (int t = obtramo_num_tramos(p) - 1; t >= 0; t--)
            if (!obtramo2_procesa_tramo(&s_obra, p, (uint16_t)t, NULL, f, usa)) break;
        (void)obtramo2_procesa_arranque(&s_obra, p, f, usa);
        lc_fclose(f);
    });
    fz_exige(!s_en_uso, "obtramo2", "the sets handed over stop their use");
    return 0;
}
