// Tests of the section change on the test job (groups 0 to 2, see
// prueba_trabex.h): C-D (3, 2.5)-(6, 2.5), 0.30 wide, given the current beam
// 0.40 wide with the face on the clicked side kept, the axis kept by a click
// on the beam, a beam that already has the section, and undo.
#include "cbv.h"

#include "apoyo.h"
#include "../../tests/cajas_dialogo.h"
#include "convers.h"
#include "dgmur.h"
#include "dsvdlg.h"
#include "genusfon.h"
#include "mv2des.h"
#include "prueba_planos.h"
#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"
#include "velkmsg.h"
#include "trozovig.h"
#include "viga.h"

namespace {

class CambiarSeccion : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        cbv_reinicia();
        confgce_datos_viga_actual()->ancho = 0.40;
    }
    void TearDown() override
    {
        cbv_reinicia();
        ObraVigas::TearDown();
    }
    static BOOL cambia(double x, double y)
    {
        const punto_t p{x, y};
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL r = cbv_pulsa_cambiar(&p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
};

TEST_F(CambiarSeccion, LaCaraDelLadoPulsadoQuedaEnSuSitio)
{
    cbv_pon_conservar_lados(0);
    struct {
        const char *que;
        double y, eje;
    } casos[] = {
        {"a la derecha: la cara y = 2.35 queda", 2.2, 2.55},
        {"a la izquierda: la cara y = 2.65 queda", 2.8, 2.45},
        {"sobre la viga: el eje queda", 2.52, 2.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(cambia(4.5, c.y));
        viga_t *cd = viga_en(4.5, c.eje);
        EXPECT_NEAR(vi_ancho(cd), 0.40, 1e-9);
        EXPECT_NEAR(vi_punto_origen(cd)->y, c.eje, 1e-9);
        EXPECT_NEAR(vi_punto_extremo(cd)->y, c.eje, 1e-9);
        EXPECT_NEAR(trv_punto_extremo(vi_trozo_viga(0, viga_en(3.0, 1.0)))->y, c.eje, 1e-9);   // C on A-C
        EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
        unre_deshacer();
        cd = viga_en(4.5, 2.5);
        EXPECT_NEAR(vi_ancho(cd), 0.30, 1e-9);
        EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-9);
    }
}

TEST_F(CambiarSeccion, ConLasCarasDeReferenciaYLaMismaSeccionNoHaceNada)
{
    // The recorded reference sides (the axis at both ends) keep the axis.
    ASSERT_TRUE(cambia(4.5, 2.2));
    viga_t *cd = viga_en(4.5, 2.5);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-9);
    EXPECT_NEAR(vi_ancho(cd), 0.40, 1e-9);
    // Again: the beam has the current section already.  The step the click
    // opened closes unrecorded, and undo still offers the change.
    const PilaUndoRedo_t *pila = unre_pila();
    const int16_t indice = pila->indice, ultimo = pila->ultimo;
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_FALSE(cambia(4.5, 2.2));
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.40, 1e-9);
    EXPECT_EQ(pila->ultimo_texto, nullptr) << "the step is left open";
    EXPECT_EQ(pila->indice, indice);
    EXPECT_EQ(pila->ultimo, ultimo);
    unre_deshacer();
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);
}

}   // namespace

namespace {

TEST_F(CambiarSeccion, UnCambioDeAnchoDeCincoCienMilesimasNoHaceNada)
{
    viga_t *cd = viga_en(4.5, 2.5);
    const punto_t derecha{4.5, 2.2};
    apoyo_t *o = NULL, *e = NULL;
    EXPECT_TRUE(mv2_cambia_ancho_viga(0.30005, 0.30, &derecha, cd, FALSO, &o, &e, ope_GrupoActual));
    EXPECT_NEAR(vi_ancho(cd), 0.30, 1e-12);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-12);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(e, nullptr);
}

// The edit row on a clicked beam: the beam type dialog opens on its
// section (and the current beam becomes it), what is set there is given to
// the beam with its reference sides kept; a wall beam opens the wall data
// dialog instead.  The dialogs are answered by their responders.
int s_tipos = 0, s_muros = 0;
const char *s_ancho = NULL;   // typed in the beam type dialog, NULL: none
int16_t s_fin = 1;
int16_t responde_tipo(qdlog d, qevt)
{
    s_tipos++;
    if (s_ancho != NULL) dsv_valor_cota(d, 1, s_ancho);
    dlg_TerminaDlog(s_fin);
    return 1;
}
int16_t responde_muro(qdlog, qevt)
{
    s_muros++;
    dlg_TerminaDlog(0);
    return 1;
}

class EditarViga : public CambiarSeccion {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        CambiarSeccion::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the section scheme's dimensions
        setenv("VELKTEST", "1", 1);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        vdef_calcula_recubrimientos();
        // The kept dialog records take the responders.
        qdlog d = dsv_prepara_dialogo(&vdefObra, confgce_datos_viga_actual(), CIERTO);
        ASSERT_NE(d, nullptr);
        dsv_termina_dialogo();
        dlg_SetFuncDlog(d, responde_tipo);
        muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
        dgmur_datos_t datos = {&vdefObra, m, 1.0, 0.0, 0, 0};
        qdlog dm = dgmur_prepara_dialogo(&datos, FALSO, CIERTO);
        ASSERT_NE(dm, nullptr);
        dgmur_termina_dialogo();
        mur_libera(m, &vdefObra);
        dlg_SetFuncDlog(dm, responde_muro);
        s_tipos = s_muros = 0;
        s_ancho = NULL;
        s_fin = 1;
        // The soil values every section the dialog opens on carries.
        datosSeccionViga *cd = vi_seccion(viga_en(4.5, 2.5));
        cd->moduloBalasto = 1000.0;
        cd->tensionAdmisible = 20.0;
    }
    void TearDown() override
    {
        dsv_termina_dialogo();
        dsv_libera_dialogo();
        dgmur_libera_dialogo();
        mur_libera_muros_obra(&vdefObra);
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        unsetenv("VELKTEST");
        CambiarSeccion::TearDown();
    }
    static BOOL edita(double x, double y)
    {
        const punto_t p{x, y};
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL r = cbv_pulsa_editar(&p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
};

TEST_F(EditarViga, ElDialogoDeTipoCambiaLaVigaPulsadaYSeDeshace)
{
    s_ancho = "0.40";
    ASSERT_TRUE(edita(4.5, 2.2));
    EXPECT_EQ(s_tipos, 1);
    EXPECT_EQ(s_muros, 0);
    viga_t *cd = viga_en(4.5, 2.5);
    EXPECT_NEAR(vi_ancho(cd), 0.40, 1e-9);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.5, 1e-9);   // its reference sides (the axis) kept
    EXPECT_NEAR(confgce_datos_viga_actual()->ancho, 0.40, 1e-9);   // the current beam is what was set
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Cambiar sec.");
    unre_deshacer();
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);
}

TEST_F(EditarViga, CancelarOAceptarSinCambiosNoTocaLaPlanta)
{
    for (int16_t fin : {0, 1}) {
        SCOPED_TRACE(fin);
        s_fin = fin;
        s_ancho = fin == 0 ? "0.40" : NULL;
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        EXPECT_FALSE(edita(4.5, 2.2));
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);
        pl_libera(antes);
    }
    EXPECT_EQ(s_tipos, 2);
}

TEST_F(EditarViga, UnaVigaDeMuroAbreElDialogoDelMuro)
{
    const uint16_t id = muro();
    ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0);
    const muro_t *m = mur_busca_muro(id, obra_muros(&vdefObra));
    EXPECT_FALSE(edita(1.0, 2.5));   // cancelled
    EXPECT_EQ(s_muros, 1);
    EXPECT_EQ(s_tipos, 0);
    EXPECT_EQ(mur_busca_muro(id, obra_muros(&vdefObra)), m);
    EXPECT_EQ(vigas_muro(2), 1);
}

// Clicks of the edit row that change nothing: the type dialog cancelled,
// accepted as it opened, a wall's data dialog cancelled.  Each closes the
// step it opened unrecorded, on an empty stack as after an offset of C-D,
// whose undo still comes next.
TEST_F(EditarViga, UnClicQueNoCambiaNadaNoDejaPasoAbierto)
{
    muro();
    ASSERT_NE(ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0), nullptr);
    struct {
        const char *que;
        int16_t fin;
        const char *ancho;
        double x, y;   // the click
    } casos[] = {
        {"tipo cancelado", 0, "0.40", 4.5, 2.2},
        {"tipo aceptado sin cambios", 1, NULL, 4.5, 2.2},
        {"muro cancelado", 0, NULL, 1.0, 2.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        clic_sin_paso_abierto([&c] {
            s_fin = c.fin;
            s_ancho = c.ancho;
            return edita(c.x, c.y);
        });
    }
    EXPECT_EQ(s_muros, 2);
}

TEST_F(EditarViga, ElPunteroSenyalaLaVigaMasCercana)
{
    const punto_t cerca{4.5, 2.6}, otra{3.0, 1.0};
    cbv_senyala_viga(&cerca, ope_GrupoActual);
    EXPECT_EQ(cbv_viga_a_editar(), viga_en(4.5, 2.5));
    cbv_senyala_viga(&otra, ope_GrupoActual);
    EXPECT_EQ(cbv_viga_a_editar(), viga_en(3.0, 1.0));
    cbv_senyala_viga(NULL, ope_GrupoActual);
    EXPECT_EQ(cbv_viga_a_editar(), nullptr);
}

}   // namespace
