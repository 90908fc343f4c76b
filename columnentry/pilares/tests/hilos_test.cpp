// Tests of the design of every column shared among worker threads: the
// same job designed on one thread and on several gives the same column
// records byte for byte (as the job file stores them), the same progress
// text and the same warnings in the same column order; a job with a steel
// span stays on the calling thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "diseno_prueba.h"
#include "fpilar.h"
#include "obtramo.h"
#include "plat_caja.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

class DisenoEnHilos : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        entrada_r({4, (uint8_t)diams[0]}, {0, 0}, {0, 0});
        entrada_r({4, (uint8_t)diams[2]}, {2, (uint8_t)diams[1]}, {2, (uint8_t)diams[1]});
        entrada_r({4, (uint8_t)diams[3]}, {4, (uint8_t)diams[3]}, {4, (uint8_t)diams[3]}, 0.1, 0.4, 0.1, 0.4);
    }
    void TearDown() override
    {
        dimenpil_pon_num_hilos(0);
        ObraDiseno::TearDown();
    }
    // kColumnas columns of three storeys with sections and forces of their
    // own: light, heavy, some past every entry (automatic candidates), one
    // too heavy for any (insuficiente), circles among them; designed once
    // as the job's columns, then given the sets of escribe.
    static constexpr int kColumnas = 23;
    void crea_obra()
    {
        std::vector<pilar_t *> cols;
        std::vector<std::vector<sets_t>> sets;
        for (int i = 0; i < kColumnas; i++) {
            pilar_t *p = columna({1, (uint16_t)(1 + i % 2), 1});
            cad_libera(p->ref);
            p->ref = cad_formato("P%d", i + 1);
            if (i % 7 == 3)
                for (uint16_t k = 0; k < p->numPlantas; k++) {
                    descpiez_libera(p->planta[k].pieza, NULL);
                    p->planta[k].pieza = descpiez_crea_hormigon_circular(0.35);
                }
            if (i % 5 == 4) {
                descpiez_libera(p->planta[0].pieza, NULL);
                p->planta[0].pieza = descpiez_crea_hormigon_rectangular(0.45, 0.3);
            }
            cols.push_back(p);
            sets.push_back(std::vector<sets_t>(obtramo_num_tramos(p), sets_t{{4, 0.2, 0.1}}));
        }
        disena_obra(cols, sets);
        escribe();
    }
    // The sets of column i, bottom up; every third column's start set is
    // empty, which the design warns about (#1530#) and replaces.
    void escribe()
    {
        std::string bytes;
        for (int i = 0; i < kColumnas; i++) {
            pilar_t *p = &o.pilar[i];
            const double f = 1.0 + 0.35 * (i % 6) + (i == 11 ? 40.0 : 0.0);
            std::vector<prueba_tramo_epp_t> t;
            const uint16_t n = obtramo_num_tramos(p);
            for (uint16_t k = 0; k < n; k++)
                t.push_back({conj({{4 * f * (n - k), 0.2 * f * (k + 1), 0.1 * f}, {3 * f, 0.5 * f, 0.8 * f}}), {}});
            const prueba_conjunto_t arranque = i % 3 == 2 ? prueba_conjunto_t{} : conj({{5 * f * n, 0.3 * f, 0.2 * f}});
            prueba_posiciones_epp_t pos = prueba_epp_columna(bytes, arranque, t);
            p->calc->posArranques = pos.arranque;
            for (uint16_t k = 0; k < pos.tramos.size(); k++) obtramo_calculo(p, k)->posEnvolventes = pos.tramos[k];
        }
        escribe_resultado(".EPP", bytes);
        escribe_resultado(".EHP", "");
    }
    struct Corrida {
        std::string registros;          // every column's record as the job file keeps it
        std::string progreso;           // the progress report's text
        std::vector<std::string> cajas; // the boxes shown, in order
    };
    // (a steel column's record needs the member services, not built: its
    // record is left out, sin)
    Corrida disena_con(unsigned hilos, int sin = -1)
    {
        Corrida c;
        for (uint16_t i = 0; i < o.numPilares; i++) {
            pilar_t *p = &o.pilar[i];
            pires_libera(p->result, NULL, NULL);
            p->result = NULL;
            for (uint16_t k = 0; k < p->numPlantas; k++) {
                pires_libera_planta(p->planta[k].result, NULL);
                p->planta[k].result = NULL;
            }
        }
        dimenpil_pon_num_hilos(hilos);
        plat_caja_reinicia();
        const std::filesystem::path texto = unidad.en("progreso.txt");
        FILE *salida = fopen(texto.c_str(), "w+");   // the report closes it
        progreso_t *prg = prg_crea(0, NULL, "prueba", 25, 80, FALSO, CIERTO, salida, FALSO, FALSO);
        dimenpil_dimensiona_pilares(&o, prg);
        prg_fin(prg);
        for (int i = 0; i < plat_caja_num_mostradas(); i++) c.cajas.push_back(plat_caja_mostrada(i)->texto);
        c.progreso = UnidadPrueba::lee(texto);
        o.calculada = o.con_resultados = 1;
        FILE *r = tmpfile();
        for (uint16_t i = 0; i < o.numPilares; i++)
            if (i != sin) fpil_graba_pilar(r, &o, i);
        c.registros = lee(r);
        fclose(r);
        return c;
    }
    static std::string lee(FILE *f)
    {
        std::string s;
        fflush(f);
        rewind(f);
        char b[4096];
        size_t n;
        while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
        return s;
    }
};

TEST_F(DisenoEnHilos, UnHiloYVariosDanLosMismosRegistrosAvisosYProgreso)
{
    crea_obra();
    const Corrida uno = disena_con(1);
    // the fixture shows what it is meant to: designed, automatic and
    // insufficient spans, and the warnings of the empty start sets
    int insuficientes = 0;
    for (uint16_t i = 0; i < o.numPilares; i++)
        for (uint16_t t = 0; t < obtramo_num_tramos(&o.pilar[i]); t++)
            insuficientes += obtramo_resultado(&o.pilar[i], t)->insuficiente ? 1 : 0;
    EXPECT_GT(insuficientes, 0);
    EXPECT_LT(insuficientes, 10);
    ASSERT_EQ(uno.cajas.size(), (size_t)(kColumnas / 3));
    for (size_t k = 0; k < uno.cajas.size(); k++) {
        const std::string ref = "P" + std::to_string(3 * k + 3);
        EXPECT_NE(uno.cajas[k].find(ref), std::string::npos) << uno.cajas[k];
    }
    size_t desde = 0;   // one progress line a column, in column order
    for (int i = 0; i < kColumnas; i++) {
        const size_t en = uno.progreso.find("(P" + std::to_string(i + 1) + ")", desde);
        ASSERT_NE(en, std::string::npos) << i << "\n" << uno.progreso;
        desde = en;
    }
    ASSERT_GT(uno.registros.size(), 1000u);
    for (unsigned hilos : {2u, 4u, 7u, 64u}) {
        SCOPED_TRACE(hilos);
        const Corrida varios = disena_con(hilos);
        EXPECT_TRUE(varios.registros == uno.registros);
        EXPECT_EQ(varios.progreso, uno.progreso);
        EXPECT_EQ(varios.cajas, uno.cajas);
    }
}

TEST_F(DisenoEnHilos, UnPilarMetalicoDejaElDisenoEnUnSoloHilo)
{
    // a steel member in one column's first storey keeps the run on the
    // calling thread: the same records and reports as one thread
    crea_obra();
    pilar_t *m = pilar({1, 1, 1}, true);
    std::swap(o.pilar[5].planta[0].pieza, m->planta[0].pieza);
    escribe();
    const Corrida uno = disena_con(1, 5);
    const Corrida varios = disena_con(4, 5);
    EXPECT_TRUE(varios.registros == uno.registros);
    EXPECT_EQ(varios.progreso, uno.progreso);
    EXPECT_EQ(varios.cajas, uno.cajas);
    EXPECT_TRUE(obtramo_resultado(&o.pilar[5], 0)->insuficiente);
}

}  // namespace
