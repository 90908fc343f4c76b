// Tests of the minimum moments of beams on the beam editor's test job
// (group 2, see prueba_obra_vigas.h): the dialog's divisors, every beam given
// each choice with its undo step, the count of beams on a column that
// starts in the group, and beams picked one by one, on their own and driven
// through the operation's events.
#include "opmminvi.h"

#include "apoyo.h"
#include "bigpilar.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "glpilar.h"
#include "prueba_informes.h"
#include "../../vigas/tests/prueba_obra_vigas.h"
#include "textuni.h"
#include "prueba_pantalla_planta.h"
#include "../../tests/cajas_dialogo.h"
#include "vigopc.h"

namespace {

class MomentosMinimosVigas : public ObraVigasEventos {
protected:
    void SetUp() override
    {
        ObraVigasEventos::SetUp();
        opmminvi_reinicia();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        if (apeado_ != nullptr) *apeado_ = guardado_;
        opmminvi_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        ObraVigasEventos::TearDown();
    }
    // The divisors of every beam of the floor, in list order.
    static std::vector<std::pair<int, int>> divisores()
    {
        std::vector<std::pair<int, int>> r;
        lista_t *l = pl_vigas(ope_GrupoActual);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            r.push_back({vi->momMinNeg, vi->momMinPos});
        }
        return r;
    }
    // The column line under the origin of the beam nearest (x, y) made to
    // start in group 2, carried by the structure.
    void apea_origen(double x, double y)
    {
        const apoyo_t *ap = vi_apoyo_origen(viga_en(x, y));
        ASSERT_NE(ap, nullptr);
        ASSERT_EQ(ap_tipo(ap), APO_PILAR);
        const bigpilar_t *bp = (const bigpilar_t *)ap_elemento(ap);
        apeado_ = gl_pilar(bp->glpilar);
        ASSERT_NE(apeado_, nullptr);
        guardado_ = *apeado_;
        apeado_->cimentacion_o_apeo = 'A';
        apeado_->gpi = 2;
    }
    static std::string texto(const char *clave) { return di_ExpandeTexto(clave, FALSO); }
    pantalla_planta_t pantalla_;
    pilar_t *apeado_ = nullptr;
    pilar_t guardado_{};
};

TEST_F(MomentosMinimosVigas, DialogoConSusDivisores)
{
    qdlog d = opmminvi_prepara_dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 2)));
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 3)), "32");
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 4)), "20");
    EXPECT_TRUE(dlg_ItemHabilitado(dlg_GetItem(d, 3)));
    struct caso {
        int16_t item;
        const char *tecleado, *mostrado;
    } casos[] = {{3, "5", "32"}, {3, "150", " 0"}, {3, "25", "25"}, {4, "-3", " 0"}, {4, "7", " 0"},
                 {4, "123456789012345678901234567890", " 0"}, {4, "18", "18"}};
    for (const caso &c : casos) {
        qitem it = dlg_GetItem(d, c.item);
        dlg_SetTextoItem(d, it, c.tecleado);
        opmminvi_item(d, it, nullptr);
        EXPECT_STREQ(dlg_GetTextoItem(it), c.mostrado) << c.tecleado;
    }
    opmminvi_item(d, dlg_GetItem(d, 1), nullptr);   // the job's values
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 3)));
    opmminvi_termina_dialogo(d, CIERTO);
    const opmminvi_ajustes_t *a = opmminvi_ajustes();
    EXPECT_EQ(a->eleccion, 1);
    EXPECT_EQ(a->negativo, 25);
    EXPECT_EQ(a->positivo, 18);
    EXPECT_EQ(a->modo, OPMMINVI_PREGUNTAR);   // neither button: the operation ends

    d = opmminvi_prepara_dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 1)));
    opmminvi_termina_dialogo(d, FALSO);
    EXPECT_EQ(a->modo, 0);
    EXPECT_EQ(a->eleccion, 1);
}

TEST_F(MomentosMinimosVigas, TodasLasVigasConCadaEleccion)
{
    const size_t n = divisores().size();
    ASSERT_GT(n, 0u);
    struct caso {
        int16_t eleccion;
        int neg, pos;
    } casos[] = {{2, 32, 20}, {1, 0, 0}, {0, 100, 100}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.eleccion);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        opmminvi_ajustes()->eleccion = c.eleccion;
        EXPECT_EQ(opmminvi_asigna_todas(ope_GrupoActual), 0u);
        const std::vector<std::pair<int, int>> esperados(n, {c.neg, c.pos});
        EXPECT_EQ(divisores(), esperados);
        EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
        EXPECT_EQ(unre_texto_UNDO(), texto("#12#"));
        deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    }
}

TEST_F(MomentosMinimosVigas, LasQueNoSePuedenAplicarSeCuentan)
{
    apea_origen(0.0, 2.5);   // P1: the beams P1-A and P1-P4 rest on it
    opmminvi_ajustes()->eleccion = 2;
    uint32_t sinAplicar = 0;
    sinAplicar = opmminvi_asigna_todas(ope_GrupoActual);
    EXPECT_EQ(sinAplicar, 2u);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("2 vigas"), std::string::npos) << cajas_mostradas[0];
    // Their values are stored all the same.
    EXPECT_EQ(viga_en(0.0, 2.5)->momMinNeg, 32);
}

TEST_F(MomentosMinimosVigas, VigasUnaAUna)
{
    // The test job's beams use the job's values: giving them again beeps,
    // stores nothing and records no step.
    viga_t *cd = viga_en(4.5, 2.5);
    opmminvi_ajustes()->eleccion = 1;
    ASSERT_TRUE(opmminvi_tiene_eleccion(cd, ope_GrupoActual));
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_FALSE(opmminvi_asigna_viga(cd, ope_GrupoActual));
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    opmminvi_ajustes()->eleccion = 0;
    EXPECT_TRUE(opmminvi_asigna_viga(cd, ope_GrupoActual));
    EXPECT_EQ(cd->momMinNeg, 100);
    EXPECT_TRUE(opmminvi_tiene_eleccion(cd, ope_GrupoActual));
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // Own values differing only by a divisor are another choice.
    cd = viga_en(4.5, 2.5);
    opmminvi_ajustes()->eleccion = 2;
    cd->momMinNeg = 32;
    cd->momMinPos = 19;
    EXPECT_FALSE(opmminvi_tiene_eleccion(cd, ope_GrupoActual));
    EXPECT_TRUE(opmminvi_asigna_viga(cd, ope_GrupoActual));
    EXPECT_EQ(cd->momMinPos, 20);

    // On a column starting here: stored, the warning, the step closed.
    apea_origen(0.0, 2.5);
    viga_t *p1p4 = viga_en(0.0, 2.5);
    EXPECT_TRUE(opmminvi_asigna_viga(p1p4, ope_GrupoActual));
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(texto("#842#").substr(0, 20)), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(p1p4->momMinNeg, 32);
    EXPECT_FALSE(opmminvi_tiene_eleccion(p1p4, ope_GrupoActual));   // never has it: it does not apply
    EXPECT_EQ(unre_texto_UNDO(), texto("#12#"));
}

TEST_F(MomentosMinimosVigas, ElegirVigasConLaOperacion)
{
    opmminvi_ajustes()->eleccion = 0;
    opmminvi_ajustes()->modo = 2;   // as after the pick button
    pulsa(4.5, 2.52);
    opmminvi_operacion(0, 16, ope_GrupoActual);   // the picking starts
    opmminvi_operacion('1', 16, ope_GrupoActual);
    EXPECT_TRUE(opmminvi_ajustes()->marcas);
    EXPECT_EQ(viga_en(4.5, 2.5)->momMinNeg, 100);
    EXPECT_EQ(viga_en(4.5, 2.5)->momMinPos, 100);
    // The second button ends the picking: the dialog opens at the next event.
    pulsa(1.0, 1.0);
    opmminvi_operacion('2', 16, ope_GrupoActual);
    EXPECT_FALSE(opmminvi_ajustes()->marcas);
    EXPECT_EQ(opmminvi_ajustes()->modo, OPMMINVI_PREGUNTAR);
    EXPECT_NE(viga_en(3.0, 0.0)->momMinNeg, 100);
    // Left from outside: the mode is asked again.
    opmminvi_ajustes()->modo = 2;
    opmminvi_operacion('0', -1, ope_GrupoActual);
    EXPECT_EQ(opmminvi_ajustes()->modo, OPMMINVI_PREGUNTAR);
}

}  // namespace
