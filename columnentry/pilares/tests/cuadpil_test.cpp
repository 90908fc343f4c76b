// Tests of the compliance check of a column's stored reinforcement, on a
// column designed from its result files: the lap rule (a computed lap
// longer than a stored one fails, a shorter one keeps the stored laps, a
// stored 0 and a continuing record are not compared), the ties put aside
// coming back on both answers and a failing record's ties designed again
// whole, an insuficiente record, the column check stopping at the first
// failing span with the message line given back, and the design again
// keeping the column options.
#include "cuadpil.h"

#include <gtest/gtest.h>

#include "diseno_prueba.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "linmens.h"
#include "velkstr.h"

namespace {

class Cumplimiento : public ObraDiseno, protected FicherosEsfuerzos {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;   // no span runs on into the next
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
    }
    void TearDown() override
    {
        cierra_esfuerzos();
        ObraDiseno::TearDown();
    }
    pilar_t *disenado(std::vector<uint16_t> plantas)
    {
        pilar_t *p = columna(plantas);
        std::vector<sets_t> sets(obtramo_num_tramos(p), ligero);
        disena(p, ligero, sets);
        abre_esfuerzos(o.nombre);
        return p;
    }
    // The column's forces files written again with one set everywhere, and opened.
    void carga(const sets_t &s)
    {
        cierra_esfuerzos();
        escribe_esfuerzos({std::vector<sets_t>(obtramo_num_tramos(o.pilar), s)});
        abre_esfuerzos(o.nombre);
    }
    BOOL comprueba(pilar_t *p, uint16_t t) { return cuadpil_comprueba_tramo(&o, fEsf, fEnv, p, t, NULL); }
    const sets_t ligero = {{4, 0.2, 0.1}};
};

TEST_F(Cumplimiento, LaReglaDeLosSolapes)
{
    pilar_t *p = disenado({1, 1});
    tramo_result_t *r = obtramo_resultado(p, 0);
    ASSERT_FALSE(r->insuficiente);
    ASSERT_FALSE(r->continua);
    const double L = r->rr.esq.solape, Lx = r->rr.caraX.solape;   // what the check asks for these bars
    ASSERT_GT(L, 0.15);
    struct Caso {
        const char *que;
        double esq, x;     // stored
        bool continua;
        bool cumple;
    };
    for (const Caso &c : std::vector<Caso>{{"mas largos", L + 0.05, Lx + 0.05, false, true},
                                           {"iguales", L, Lx, false, true},
                                           {"esquinas mas cortas", L - 0.05, Lx, false, false},
                                           {"caras mas cortas", L, Lx - 0.05, false, false},
                                           {"guardado 0 no se compara", 0.0, Lx, false, true},
                                           {"continuo", L - 0.10, Lx - 0.10, true, true}}) {
        SCOPED_TRACE(c.que);
        r->rr.esq.solape = c.esq;
        r->rr.caraX.solape = r->rr.caraY.solape = c.x;
        r->continua = c.continua ? CIERTO : FALSO;
        if (c.continua) {   // the span runs on into the next
            opc_->longitud_maxima_unir = opc_->longitud_unir_con_conexion = 100.0;
            opc_->dividir_armado_plantas = FALSO;
        }
        const disp_cercos_t *cercos = r->rr.disp_cercos;
        EXPECT_EQ(comprueba(p, 0) != FALSO, c.cumple);
        EXPECT_NE(r->rr.disp_cercos, nullptr);
        if (c.cumple) {
            EXPECT_EQ(r->rr.disp_cercos, cercos);   // its own ties back
            if (!c.continua) {
                EXPECT_EQ(r->rr.esq.solape, c.esq);   // the stored laps stay
                EXPECT_EQ(r->rr.caraX.solape, c.x);
            }
        }
        opc_->longitud_maxima_unir = opc_->longitud_unir_con_conexion = 0.0;
    }
}

TEST_F(Cumplimiento, UnRegistroQueNoCumpleConservaSusBarrasYRehaceSusEstribos)
{
    pilar_t *p = disenado({1, 1});
    tramo_result_t *r = obtramo_resultado(p, 0);
    const grupo_estribos_t antes = r->rr.estrR;
    // stored ties spoilt, laps too short: fails; bars kept, ties as the design gives them
    r->rr.estrR.separacion = 0.99;
    r->rr.esq.solape = 0.16;
    EXPECT_FALSE(comprueba(p, 0));
    EXPECT_EQ(r->rr.esq.numBarras, 4);
    EXPECT_EQ(r->rr.caraX.numBarras, 2);
    EXPECT_EQ(r->rr.esq.indDiam, diams[1]);
    EXPECT_EQ(r->rr.estrR.separacion, antes.separacion);
    EXPECT_EQ(r->rr.estrR.indDiam, antes.indDiam);
    EXPECT_NE(r->rr.disp_cercos, nullptr);
    // insuficiente: fails and stays as it was
    tramo_result_t *s = obtramo_resultado(p, 1);
    pires_libera_armado(s, NULL);
    s->insuficiente = CIERTO;
    EXPECT_FALSE(comprueba(p, 1));
    EXPECT_TRUE(s->insuficiente);
    EXPECT_EQ(s->rr.disp_cercos, nullptr);
    EXPECT_TRUE(cuadpil_pilar_insuficiente(p));
    // the start of a concrete column
    EXPECT_TRUE(comprueba(p, USHRT_MAX));
}

TEST_F(Cumplimiento, ElPilarSeParaEnElPrimerTramoQueFallaYDevuelveLaLineaDeMensajes)
{
    pilar_t *p = disenado({1, 1, 1});
    tramo_result_t *r1 = obtramo_resultado(p, 1), *r2 = obtramo_resultado(p, 2);
    r1->rr.esq.solape = 0.16;   // span 2 of 3 fails
    tabla_libera_disp_cercos(r2->rr.disp_cercos);
    r2->rr.disp_cercos = NULL;
    r2->rr.esq.solape = 0.16;   // would fail too, and get its ties again, if it were checked
    lm_MensajeColor("antes", 3, 4);
    EXPECT_FALSE(cuadpil_comprueba_pilar(&o, fEsf, fEnv, p));
    EXPECT_EQ(r2->rr.disp_cercos, nullptr);   // span 3 not checked
    char *m = NULL;
    int16_t tinta = 0, fondo = 0;
    lm_GetMensaje(&m, &tinta, &fondo);
    EXPECT_STREQ(m, "antes");
    EXPECT_EQ(tinta, 3);
    EXPECT_EQ(fondo, 4);
    cad_libera(m);
}

TEST_F(Cumplimiento, DisenarDeNuevoDejaLasOpcionesComoEstaban)
{
    pilar_t *p = disenado({1, 1});
    tramo_result_t *r = obtramo_resultado(p, 0);
    r->rr.esq.indDiam = (uint8_t)diams[0];
    opc_->perfil_necesario_como_calculo = CIERTO;
    EXPECT_TRUE(cuadpil_redimensiona_pilar(&o, fEsf, fEnv, p));
    EXPECT_TRUE(opc_->perfil_necesario_como_calculo);
    EXPECT_EQ(obtramo_resultado(p, 0)->rr.esq.indDiam, diams[1]);   // the table's entry again
    EXPECT_TRUE(cuadpil_comprueba_pilar(&o, fEsf, fEnv, p));
}


// A column designed again over its stored records: a designed span that
// comes out insuficiente gives its tie layout back (the records of an
// insuficiente span own nothing, so nothing frees them later), and the
// other way round; the leak checker of the test run watches both.
TEST_F(Cumplimiento, DisenarDeNuevoUnTramoQueQuedaInsuficienteLiberaSusEstribos)
{
    const sets_t pesado = {{1e5, 1e3, 1e3}};
    struct Caso {
        const char *nombre;
        sets_t antes, despues;
        bool insuficiente;
    };
    for (const Caso &k : {Caso{"armado a insuficiente", ligero, pesado, true},
                          Caso{"insuficiente a armado", pesado, ligero, false}}) {
        SCOPED_TRACE(k.nombre);
        pilar_t *p = disenado({1, 1});
        carga(k.antes);
        cuadpil_redimensiona_pilar(&o, fEsf, fEnv, p);
        EXPECT_EQ(obtramo_resultado(p, 0)->insuficiente != FALSO, k.antes == pesado);
        EXPECT_EQ(obtramo_resultado(p, 0)->rr.disp_cercos != NULL, k.antes != pesado);
        carga(k.despues);
        cuadpil_redimensiona_pilar(&o, fEsf, fEnv, p);
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            const tramo_result_t *r = obtramo_resultado(p, t);
            EXPECT_EQ(r->insuficiente != FALSO, k.insuficiente) << t;
            EXPECT_EQ(r->rr.disp_cercos == NULL, k.insuficiente) << t;
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
