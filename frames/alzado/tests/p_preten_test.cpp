// Tests of the prestressed-beam labels: one label a prestressed span,
// "family,type" over the middle of its top face, the job's text for a type
// not chosen, and the row's moves.
#include "p_preten.h"

#include <gtest/gtest.h>

#include <string>

#include "obra.h"
#include "obramsg.h"
#include "opccalc.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "prueba_catalogos.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "tramo.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Supplies a frame of three 4 m spans and one family with two types. The bands structure points at
// the fixture's own members, so a test can alter spans after SetUp and the labels see the change
// when pret_Crear runs.
class EtiquetasPretensado : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    opc_portico_t opc = {};
    dib_bandas_t bandas = {};
    obra_t obra = {};
    opcVigas_t opc_vigas = {};
    familia_pretensada_t familia = {};
    tipo_pretensada_t tipos[2] = {};
    pretensado_t *pret = nullptr;

    void SetUp() override
    {
        PruebaSalidas::SetUp();
        // Text 310 of this catalogue is what a label shows in place of a type name when the type
        // is not chosen.
        escribe_catalogo(unidad, "Q8W", "ENTPIL2", {{310, "sin tipo"}});
        opc.editando = 1;
        opc.div_escala = 1;
        opc.texto_s2 = {0.2, 0.16};
        opc.separa_ref = 0.02;
        p = prueba_portico_crea(3, 4.0, 3.0, "P");
        vig_eje_desarrollado(p, v);
        tipos[0] = {(char *)"T1", 50.0, 300.0, 2};
        tipos[1] = {(char *)"T2", 70.0, 320.0, 3};
        familia = {(char *)"F1", 0.12, 0.05, 0.06, 0.6, 0, 2, tipos};
        opc_vigas.pretensadas.num_familias = 1;
        opc_vigas.pretensadas.familia = &familia;
        obra.datosRes.opcVigas = &opc_vigas;
        bandas = {p, &obra, &opc, v};
    }
    void TearDown() override
    {
        if (pret != nullptr) pret_Destruir(pret);
        vig_libera_portico(p);
        arr_Destruir(v);
        PruebaSalidas::TearDown();
    }
    // Spans count from 0 but family and type count from 1, so type 2 picks tipos[1], "T2". The
    // heel record is allocated here and hangs from the span.
    void pretensa(uint16_t i, uint16_t tipo)
    {
        struct tramo &t = p->tramo[i];
        t.tipoVigaEx = vig_PRETENSADA;
        t.numTaconesPretensados = 1;
        t.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
        t.taconPretensado->familia = 1;
        t.taconPretensado->tipo = tipo;
    }
};

TEST_F(EtiquetasPretensado, OneLabelAPrestressedSpanOverTheMiddleOfItsTopFace)
{
    // Span 1 stays ordinary, so the second label belongs to span 2. That span runs from 8 to 12,
    // which puts its label at 10, and its type 99 stands for one not chosen.
    pretensa(0, 2);
    p->tramo[0].despExtremo.dl = -0.4;   // top face 0 to 3.6
    pretensa(2, 99);
    pret = pret_Crear(&bandas, 5.0);
    referencias_t *r = pret->referencias;
    ASSERT_EQ(ref_GetNumItems(r), 2u);
    EXPECT_STREQ(ref_GetTexto(r, 0, 0), "F1,T2");
    EXPECT_DOUBLE_EQ(ref_GetX(r, 0), 1.8);
    EXPECT_STREQ(ref_GetTexto(r, 1, 0), "F1,sin tipo");
    EXPECT_DOUBLE_EQ(ref_GetX(r, 1), 10.0);
    EXPECT_NEAR(pret_GetLimites(pret)->ymin, 5.0, 1e-9);
    // The move is relative: the row goes from 5 to 6.5, and its limits go with it.
    pret_Desplaza(pret, 1.5);
    EXPECT_DOUBLE_EQ(pret_GetY(pret), 6.5);
    EXPECT_NEAR(pret_GetLimites(pret)->ymin, 6.5, 1e-9);
}

TEST_F(EtiquetasPretensado, APrestressedSpanWithoutItsHeelIsReportedAndLeftOut)
{
    pretensa(1, 1);
    p->tramo[1].numTaconesPretensados = 0;
    // The missing heel gives one report, yet the object is still created, with an empty row and
    // unset limits.
    const auto cajas = prueba_informes([&] { pret = pret_Crear(&bandas, 0.0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(ref_GetNumItems(pret->referencias), 0u);
    EXPECT_FALSE(rec_Inicializado(pret_GetLimites(pret)));
    // Makes the count agree again with the heel record still attached to the span before TearDown
    // releases the frame.
    p->tramo[1].numTaconesPretensados = 1;
}

}   // namespace
