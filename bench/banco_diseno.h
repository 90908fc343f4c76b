// banco_diseno.h - a large job for the column design benchmarks: by
// default 2,000 columns of 50 storeys (one span a storey), ten worst-case
// vertices a set (the calculated job of 200 columns of 20 storeys with
// sets of 60 combinations, by its size), a column table of 12 rectangular entries, and for a third of the
// columns a section no entry covers, so that they take the automatic
// candidates.  The job's result files are written on a drive of the
// benchmark's own; the code 1 materials file is the build's.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "convers.h"
#include "datmater.h"
#include "descpiez.h"
#include "dimenpil.h"
#include "obra.h"
#include "obrapath.h"
#include "obtramo.h"
#include "opccalc.h"
#include "pilares.h"
#include "progreso.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace banco_diseno {

constexpr int kPilares = 2000, kPlantas = 50, kVertices = 10;
// The calculated job the column design is timed on: 200 columns of 20
// floors (4,000 spans), each worst-case set holding the points of its 60
// combinations.
constexpr int kPilaresCalculada = 200, kPlantasCalculada = 20, kCombinaciones = 60;

inline void le16(std::string &s, uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
inline void le64(std::string &s, double d)
{
    char b[8];
    memcpy(b, &d, 8);
    s.append(b, 8);
}
inline void conjunto(std::string &s, double N, double M, int n)
{
    le16(s, (uint16_t)n);
    for (int i = 0; i < n; i++) {
        const double a = 6.283185307179586 * i / n;
        le64(s, N * (0.8 + 0.02 * i));
        le64(s, M * (0.5 + 0.5 * std::fabs(std::cos(a))));
        le64(s, M * (0.5 + 0.5 * std::fabs(std::sin(a))));
    }
}

struct Obra {
    BancoUnidad unidad;
    obra_t o{};
    tabla_armado_t tabla{};
    std::vector<tab_ent_pil_r_t> listaR;
    std::vector<tab_diam_pil_t> diam;
    std::vector<uint16_t> diams;
    opcPil_t *opc = NULL;
    int pilares, plantas, vertices;

    explicit Obra(int num_pilares = kPilares, int num_plantas = kPlantas, int num_vertices = kVertices)
        : pilares(num_pilares), plantas(num_plantas), vertices(num_vertices)
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"));
        std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/DATMATER.N01",
                                   unidad.en("usr/VELK/CONFIG/DATMATER.N01"));
        std::filesystem::create_directories(unidad.en("OBRAS"));
        // the column-entry catalog the design's progress report reads
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W", unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive);
        Internacional.idioma = 1;
        dmater_lee_datmater(1, 1);
        uint16_t acero = 0, horm = 0;
        for (acero = 0; acero < DatMater.numAceros; acero++) {
            for (horm = 0; horm < DatMater.numHorms; horm++) {
                if (!DatMater.mat_acero[acero].hormigon[horm].compatibilidad) continue;
                diams.clear();
                const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
                for (uint16_t d = 0; d < s->numDiams; d++)
                    if (s->diam[d].utilizable_en_pilares && s->diam[d].datosPil != NULL &&
                        dmater_long_solape(acero, horm, d, FALSO) > 0 && s->diam[d].diametro_mm >= 12)
                        diams.push_back(d);
                if (diams.size() >= 4) break;
            }
            if (diams.size() >= 4) break;
        }
        o.nombre = cad_duplica("\\OBRAS\\BANCO.Q8E");
        o.normaHorm = 1;
        o.acero_barras_pilares.indice = o.acero_estr_pilares.indice = acero;
        o.horm_forjados.indice = o.horm_pilares_y_pantallas.indice = horm;
        o.numPlantas = plantas;
        o.planta = (planta_t *)mem_calloc(plantas, sizeof(planta_t));
        o.numGrupos = plantas;
        o.grupo = (grupo_t *)mem_calloc(plantas, sizeof(grupo_t));
        for (int i = 0; i < plantas; i++) {
            o.planta[i].altura = 3.0;
            o.planta[i].horm_pilares_y_pantallas.indice = horm;
            o.planta[i].coefPilaresHorm[0] = o.planta[i].coefPilaresHorm[1] = 1.0;
            o.grupo[i].numPlantas = 1;
        }
        opc = opccalc_opcpil_defecto(1);
        opc->recubrimiento_geometrico_estribos = 2.5;
        o.datosRes.opcPil = opc;
        // 12 entries for sections of 0.25 to 0.32 and 0.38 to 0.60 m
        for (int k = 0; k < 12; k++) {
            const uint8_t d = (uint8_t)diams[(size_t)k % diams.size()];
            const uint8_t caras = (uint8_t)(2 * (k / 4));
            const bool pequena = k % 2 == 0;
            listaR.push_back({{4, d}, {caras, d}, {caras, d}, pequena ? 0.25 : 0.38, pequena ? 0.32 : 0.60,
                              pequena ? 0.25 : 0.38, pequena ? 0.32 : 0.60});
        }
        for (uint16_t d : diams) diam.push_back({d, diams[0], 0.15});
        tabla.clase = TABLA_PILARES;
        tabla.pil.numEntradasR = (uint16_t)listaR.size();
        tabla.pil.listaR = listaR.data();
        tabla.diamPil.numDiams = (uint16_t)diam.size();
        tabla.diamPil.diam = diam.data();
        o.datosRes.tablaPil = &tabla;

        o.numPilares = pilares;
        o.pilar = (pilar_t *)mem_calloc(pilares, sizeof(pilar_t));
        std::string epp;
        for (int i = 0; i < pilares; i++) {
            pilar_t *p = &o.pilar[i];
            p->ref = cad_formato("P%d", i + 1);
            p->gpf = plantas;
            p->numPlantas = plantas;
            p->cota_inf_apoyo_gpi = -0.5;
            p->calc = pilcalc_crea(0);
            p->planta = (planta_pilar_t *)mem_calloc(plantas, sizeof(planta_pilar_t));
            const double lado = i % 3 == 2 ? 0.35 : (i % 3 == 0 ? 0.30 : 0.45);   // a third without an entry
            p->calc->posArranques = (int32_t)epp.size();
            conjunto(epp, 2 + 0.5 * plantas, 1.5, vertices);
            for (int k = 0; k < plantas; k++) {
                planta_pilar_t *pl = &p->planta[k];
                pl->pieza = descpiez_crea_hormigon_rectangular(lado, lado);
                pl->coef[2] = pl->coef[3] = 1.0;
                pl->tramos.numTramos = 1;
                pl->tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
                pl->tramos.tramo[0] = {-0.3, 0.0, 0};
                pl->calc = pilcalc_crea(1);
                pl->calc->tramo[0].posEnvolventes = (int32_t)epp.size();
                conjunto(epp, 2 + 0.5 * (plantas - k), 1.0 + 0.04 * (plantas - k), vertices);
                conjunto(epp, 0, 0, 0);   // the second set
            }
            conjunto(epp, 0, 0, 0);
        }
        escribe(".EPP", epp);
        escribe(".EHP", "");
    }
    void escribe(const char *ext, const std::string &bytes)
    {
        char *n = opath_fichero_obra_tmp(o.nombre, ext);
        std::string r = n;
        cad_libera(n);
        for (char &c : r)
            if (c == '\\') c = '/';
        while (!r.empty() && r[0] == '/') r.erase(0, 1);
        std::filesystem::create_directories(unidad.en(r).parent_path());
        FILE *f = fopen(unidad.en(r).c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    // The trees of the last design freed, as a new design expects.
    void libera_resultados()
    {
        for (int i = 0; i < pilares; i++) {
            pilar_t *p = &o.pilar[i];
            if (p->result != NULL) pires_libera(p->result, NULL, NULL);
            p->result = NULL;
            for (int k = 0; k < plantas; k++) {
                if (p->planta[k].result != NULL) pires_libera_planta(p->planta[k].result, NULL);
                p->planta[k].result = NULL;
            }
        }
    }
};

// The job calculated and designed as the schedule and listing benchmarks
// take it: the drive a copy of the build's catalogs, the international
// settings of code 1 in metres, the job's diameter series the bar steel's
// of the materials file (which the column table's indices name), and every
// column designed; the milliseconds the design took.
inline double disena_calculada(Obra &ob)
{
    ob.unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    Internacional.sistema_unidades = 1;
    conv_inicia();
    obra_t &o = ob.o;
    o.calculada = CIERTO;
    o.datosRes.numSeries = 1;
    o.datosRes.serie = const_cast<serie_diametros_t *>(dmater_serie_diametros_acero(o.acero_barras_pilares.indice));
    FILE *nulo = fopen("/dev/null", "w");
    progreso_t *prg = prg_crea(NULL, NULL, "banco", 0, 0, FALSO, CIERTO, nulo, FALSO, FALSO);
    const auto a = std::chrono::steady_clock::now();
    dimenpil_dimensiona_pilares(&o, prg);
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
    prg_fin(prg);   // which closes nulo
    return t;
}

}  // namespace banco_diseno
