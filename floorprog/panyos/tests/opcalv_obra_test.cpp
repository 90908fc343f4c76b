// Tests of the hollow-core test menu's rows that work on the floor of a
// job: the default type given to a picked panel (copied into the job from
// its manufacturer), a boundary beam of no width along a picked joist, and
// the alignment ends of one panel or of all drawn on the current channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "alvplapa.h"
#include "dgfabalv.h"
#include "obrapath.h"
#include "obtalvpl.h"
#include "prueba_biblioteca_alveo.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_panyos_obra.h"
#include "pvt.h"
#include "vigueta.h"

namespace {

class PruebasAlveoplacasObra : public PanyosObra, public BibliotecaAlveo {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        vdefObra.normaHorm = NORMA;
        if (pl_obra(ope_GrupoActual) != NULL) pl_obra(ope_GrupoActual)->normaHorm = NORMA;
        escribe_biblioteca();
    }
    // The default type chosen in the manufacturers' dialog: S30 (SUR).
    static void elige_s30()
    {
        con_dialogo({[] { dgfabalv_pon_camino(3, 1, 0); }, [] { dlg_TerminaDlog(1); }}, [] {
            obtAlv_selecciona_clave_defecto(NORMA);
            return 0;
        });
        ASSERT_NE(obtAlv_clave_defecto(), nullptr);
        ASSERT_STREQ(obtAlv_clave_defecto(), "S30");
    }
    static bool en_obra(const char *fichero)
    {
        char *r = opath_fichero_dat(vdefObra.nombre, fichero);
        const bool e = std::filesystem::exists(sistema(r));
        cad_libera(r);
        return e;
    }
    static uint32_t vigas_tipo(tipoViga_t tipo)
    {
        uint32_t n = 0;
        lista_t *l = pl_vigas(ope_GrupoActual);
        for (nodo_lista_t *k = l_primero(l); k != NULL; k = l_siguiente(k, l))
            if (vi_tipo((viga_t *)l_dato(k)) == tipo) n++;
        return n;
    }
};

TEST_F(PruebasAlveoplacasObra, ElTipoPorDefectoPasaAlPanyoPulsado)
{
    elige_s30();
    ASSERT_FALSE(en_obra("S30.alv"));
    // A pick outside every panel changes nothing.
    const punto_t fuera{10, 10};
    EXPECT_FALSE(obtAlv_asigna_en_punto(&fuera, ope_GrupoActual));
    pl_asigna_hayCambios(ope_GrupoActual, FALSO);
    const punto_t p{4.5, 1.0};
    ASSERT_TRUE(obtAlv_asigna_en_punto(&p, ope_GrupoActual));
    EXPECT_EQ(abajo->tipo_panyo, PANYO_ALVEOPLACA);
    EXPECT_STREQ(abajo->nombre_forjado, "S30");
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    EXPECT_TRUE(en_obra("S30.alv"));   // copied from its manufacturer
    const alv_panyo_t *alv = pa_datos_alveoplaca(abajo);
    ASSERT_NE(alv, nullptr);
    EXPECT_STREQ(alv->nombre_alveoplaca, "S30");
    EXPECT_EQ(alv->datos_alv.anchos_placa_mm, 1200);
    EXPECT_GT(alvplapa_num_elementos(alv), 0u);   // the pieces are laid
    // The other panels keep their kinds.
    EXPECT_EQ(arriba->tipo_panyo, PANYO_LOSA);
    EXPECT_EQ(izquierda->tipo_panyo, PANYO_UNIDIR);
}

TEST_F(PruebasAlveoplacasObra, SinTipoPorDefectoLaFilaTermina)
{
    // The choice cancelled: the row ends at once and no panel changes.
    con_dialogo({[] { dlg_TerminaDlog(0); }}, [] {
        obtAlv_selecciona_clave_defecto(NORMA);
        return 0;
    });
    ASSERT_EQ(obtAlv_clave_defecto(), nullptr);
    int r = con_dialogo({[] { dlg_TerminaDlog(0); }}, [] { return obtAlv_asignar_alveoplacas('1', 82, ope_GrupoActual); });
    EXPECT_EQ(r, -1);
    EXPECT_EQ(obtAlv_clave_defecto(), nullptr);
    EXPECT_EQ(abajo->tipo_panyo, PANYO_LOSA);
}

TEST_F(PruebasAlveoplacasObra, UnaBibliotecaSinFabricantesNoCambiaElPanyo)
{
    elige_s30();
    ASSERT_TRUE(alveopla_crea_fichero_fabricantes(NORMA));   // the list emptied
    const punto_t p{4.5, 1.0};
    con_dialogo({}, [&] {
        EXPECT_FALSE(obtAlv_asigna_en_punto(&p, ope_GrupoActual));
        return 0;
    });
    EXPECT_EQ(abajo->tipo_panyo, PANYO_LOSA);
}

TEST_F(PruebasAlveoplacasObra, ZunchoLimiteALoLargoDeUnaVigueta)
{
    pa_borra_viguetas(izquierda);
    ASSERT_TRUE(pvt_obten_viguetas(izquierda, ope_GrupoActual));
    ASSERT_NE(pa_viguetas(izquierda), nullptr);
    datosSeccionViga *actual = confgce_datos_viga_actual();
    const tipoViga_t tipo = actual->tipoViga;
    const double ancho = actual->ancho;
    const uint32_t antes = vigas_tipo(VTIPO_6);
    // A pick on a solid panel does nothing.
    const punto_t losa{4.5, 1.0};
    EXPECT_FALSE(obtAlv_zuncho_en_punto(&losa, ope_GrupoActual));
    const punto_t p{1.5, 2.4};
    vigueta_t *vt = pa_vigueta_mas_proxima(&p, izquierda, NULL, NULL, 0);
    ASSERT_NE(vt, nullptr);
    EXPECT_TRUE(obtAlv_zuncho_en_punto(&p, ope_GrupoActual));
    EXPECT_EQ(vigas_tipo(VTIPO_6), antes + 1);
    // The current beam data are put back.
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, tipo);
    EXPECT_EQ(confgce_datos_viga_actual()->ancho, ancho);
}

TEST_F(PruebasAlveoplacasObra, ExtremosDeAlineacionesDibujados)
{
    pa_borra_viguetas(izquierda);
    ASSERT_TRUE(pvt_obten_viguetas(izquierda, ope_GrupoActual));
    DispositivoPrueba dev;
    vplan_salida_t *s = dev.abre();
    dev.olvida();
    // A solid slab draws nothing; the one-way panel a line per joist extended, in
    // exclusive-or colour 10, the normal mode back at the end.
    const punto_t losa{4.5, 1.0};
    opc_prueba_un_panyo_punto(&losa, ope_GrupoActual);
    EXPECT_TRUE(dev.llamadas.empty());
    const punto_t p{1.5, 2.4};
    opc_prueba_un_panyo_punto(&p, ope_GrupoActual);
    int lineas = 0;
    for (const std::string &l : dev.llamadas) lineas += l.rfind("linea ", 0) == 0;
    EXPECT_GT(lineas, 0);
    EXPECT_LE(lineas, (int)l_longitud(pa_viguetas(izquierda)));
    ASSERT_FALSE(dev.llamadas.empty());
    EXPECT_EQ(dev.llamadas.front(), "xor 1");
    EXPECT_EQ(dev.llamadas.back(), "xor 0");
    EXPECT_NE(std::find(dev.llamadas.begin(), dev.llamadas.end(), "color 10"), dev.llamadas.end());
    // Row 7: the same lines for the whole floor (the solid slabs have none).
    dev.olvida();
    con_dialogo({[] { GuionPrueba::clic_item(dlg_GetItem(dlg_GetDlogPtr(), 6)); }},
                [] { return opc_op_pruebas_alveoplacas('1', 82, ope_GrupoActual); });
    int todas = 0;
    for (const std::string &l : dev.llamadas) todas += l.rfind("linea ", 0) == 0;
    EXPECT_EQ(todas, lineas);
    vplan_cierra_salida(s);
}

}   // namespace
