// Tests of the beam type dialog driven by its items: the entry a record
// opens at, group changes, the flange boxes, typed dimensions, the drop
// field, and the ends that copy the record back or not.
#include "dsvdlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dxcolor.h"
#include "utldgmur.h"

#include <string>
#include <vector>

#include "cajas_dialogo.h"
#include "convers.h"
#include "dsv.h"
#include "dlgpre.h"
#include "dsvesq.h"
#include "genusfon.h"
#include "obramsg.h"
#include "plat_entrada.h"
#include "prueba_pantalla_planta.h"
#include "pretobra.h"
#include "prueba_floorprog.h"
#include "prueba_informes.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "utilbmp.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "zonas.h"
#include "ctlcompu.h"
#include "vplan.h"
#include "vplan_primitivas.h"

// (the list item's header and the floor's lists name one record alike: its
// four calls declared here)
int16_t li_GetNumLineas(qitem qitem);
void li_SetCeldaActual(qitem qitem, int16_t lin, int16_t col);
void li_EditaCelda(qdlog qdlog, qitem qitem, const char *texto);
void li_AceptaEdicion(qdlog qdlog, qitem qitem);

namespace {

class TipoViga : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    datosSeccionViga sec_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the section scheme's dimensions
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        Internacional.sistema_unidades = 1;
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        vdef_calcula_recubrimientos();   // the job's minimum beam sizes
        vsec_inicia(&sec_);
        sec_.tensionAdmisible = 20.0;
        sec_.moduloBalasto = 1000.0;
    }
    void TearDown() override
    {
        dsv_termina_dialogo();
        dsv_libera_dialogo();
        vsec_libera_datos(&sec_);
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    // The record as the entry (group, position) makes it, in the dialog.
    qdlog abre(int16_t grupo, int16_t posicion, double ancho = 0.3, double canto = 0.5)
    {
        sec_.ancho = ancho;
        sec_.canto = canto;
        dsv_normaliza_seccion(NULL, &sec_, grupo, posicion);
        return dsv_prepara_dialogo(&vdefObra, &sec_, CIERTO);
    }
    static void pulsa(qdlog d, int16_t id) { dsv_item(d, dlg_GetItem(d, id), nullptr); }
    static void marca(qdlog d, int16_t id, bool m)
    {
        dlg_MarcaItem(dlg_GetItem(d, id), m ? CIERTO : FALSO);
        pulsa(d, id);
    }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
        pulsa(d, id);
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(dlg_GetItem(d, id)) != FALSO; }
};

TEST_F(TipoViga, UnaDescolgadaConAlasSinCantoDeAlasAbreEnLaEntrada8)
{
    sec_.tipoViga = VT_CANTOF;
    sec_.ancho = 0.3;
    sec_.canto = 0.6;
    sec_.hayAlaIzq = sec_.hayAlaDer = CIERTO;
    sec_.alaIzq = sec_.alaDer = 0.2;
    qdlog d = dsv_prepara_dialogo(&vdefObra, &sec_, CIERTO);
    ASSERT_NE(d, nullptr);
    int16_t g = -1, p = -1;
    dsv_seleccion(&g, &p);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(p, 4);
    EXPECT_TRUE(visible(d, 24));
    EXPECT_TRUE(visible(d, 25));
    EXPECT_TRUE(visible(d, 29));
    EXPECT_EQ(texto(d, 16), "Descolgada:0.30x0.60+0.70");
}

// The group buttons show their pictures of SELVIG, the kinds' buttons the
// pictures of the selected group's entries (one picture a catalogue entry),
// the configuration button picture 1 of BTO48 or, on the largest screens,
// BTO48A.  A picture button reacts to the select button only.
TEST_F(TipoViga, LosBotonesMuestranLasImagenesDeSusTipos)
{
    qdlog d = abre(0, 0);
    ASSERT_NE(d, nullptr);
    auto imagen = [&](int16_t id) { return bmc_ImagenDeItem(dlg_GetItem(d, id)); };
    const uint16_t grupos[NUM_SUB_MENUS] = {0, 4, 11, 16, 30, 23, 25};
    for (int16_t g = 0; g < NUM_SUB_MENUS; g++) {
        ASSERT_NE(imagen((int16_t)(2 + g)), nullptr) << g;
        EXPECT_EQ(imagen((int16_t)(2 + g))->nivel, grupos[g]) << g;
        EXPECT_NE(std::string(imagen((int16_t)(2 + g))->fichero).find("SELVIG.MMN"), std::string::npos);
    }
    ASSERT_NE(imagen(23), nullptr);
    EXPECT_EQ(imagen(23)->nivel, 1);
    const std::string conf = imagen(23)->fichero;
    EXPECT_EQ(conf.substr(conf.size() - 10), d_FicheroPorResolucion(1) == 2 ? "BTO48A.MMN" : "/BTO48.MMN");
    auto posiciones = [&](int16_t g) {
        for (int16_t i = 0; i < m_numBmpDeSubMenu[g]; i++) {
            ASSERT_NE(imagen((int16_t)(9 + i)), nullptr);
            EXPECT_EQ(imagen((int16_t)(9 + i))->nivel, dsv_entrada_de_menu(g, i)) << g << " " << i;
        }
    };
    posiciones(0);
    // the second button does nothing, the select button changes the group
    qitem descolgadas = dlg_GetItem(d, 3);
    evento_t clic{};
    clic.tipo = _EVT_MOUSE;
    clic.boton = '2';
    h_ClicImagen(d, descolgadas, &clic);
    int16_t g = -1, p = -1;
    dsv_seleccion(&g, &p);
    EXPECT_EQ(g, 0);
    clic.boton = '1';
    h_ClicImagen(d, descolgadas, &clic);
    dsv_seleccion(&g, &p);
    EXPECT_EQ(g, 1);
    posiciones(1);
    pulsa(d, 8);   // foundation
    posiciones(6);
    EXPECT_EQ(imagen(9)->nivel, 25);
    // the kinds' buttons on the group buttons' rows from the group's own,
    // moved up so that they fit in the seven: foundation (five kinds) from
    // the third row, on line (three) from its own fifth, flat from the first
    const struct {
        int16_t boton, primera;
    } filas[] = {{8, 2}, {6, 4}, {2, 0}};
    for (const auto &f : filas) {
        pulsa(d, f.boton);
        const int16_t g = (int16_t)(f.boton - 2);
        for (int16_t i = 0; i < m_numBmpDeSubMenu[g]; i++)
            EXPECT_EQ(dlg_GetItem(d, (int16_t)(9 + i))->ritem.top, dlg_GetItem(d, (int16_t)(2 + f.primera + i))->ritem.top)
                << g << " " << i;
    }
}

// The paint hook frames the selected group's and kind's buttons sunk and
// the others raised, and joins the selected group to its kinds; a group
// change erases the old connector and frames the new selection.
TEST_F(TipoViga, ElPintadoEnmarcaLaSeleccionYUneElGrupoConSusTipos)
{
    qdlog d = abre(0, 0);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->fdib, nullptr);
    auto pixel = [](int16_t x, int16_t y) { return plat_dc_lee_pixel(bucle_GetHDC(), x, y); };
    auto esquina = [&](int16_t id) {
        const qitem it = dlg_GetItem(d, id);
        return pixel(it->ritem.left, it->ritem.top);
    };
    auto union_grupo = [&](int16_t g) {
        const qitem it = dlg_GetItem(d, (int16_t)(2 + g));
        return std::pair<int16_t, int16_t>{(int16_t)(it->ritem.right + 1),
                                           (int16_t)((it->ritem.top + it->ritem.bottom) / 2)};
    };
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    const auto [x0, y0] = union_grupo(0);
    const uint32_t fondo = pixel(x0, y0);
    d->fdib(d);
    // sunk and raised frames start with different colours at the corner
    EXPECT_NE(esquina(2), esquina(3));
    EXPECT_EQ(esquina(2), esquina(9));
    EXPECT_EQ(esquina(3), esquina(10));
    const uint32_t tinta = pixel(x0, y0);
    EXPECT_NE(tinta, fondo);
    pulsa(d, 8);   // foundation: its connector from the last row
    EXPECT_EQ(esquina(8), esquina(9));
    EXPECT_EQ(esquina(2), esquina(3));
    EXPECT_NE(pixel(x0, y0), tinta);
    const auto [x6, y6] = union_grupo(6);
    EXPECT_EQ(pixel(x6, y6), tinta);
    // a kind picked: its button sunk, the first raised again
    pulsa(d, 10);
    EXPECT_EQ(esquina(10), esquina(8));
    EXPECT_NE(esquina(9), esquina(8));
}

// Item 38 shows the beam's axes only when the caller asks for them with a
// direction and the walls' axes symbol is there; drawn, the symbol gets the
// direction, on the limits channel and on the item's own.
std::vector<std::pair<double, double>> s_simbolos;
void simbolo_ejes(vplan_salida_t *s, double dx, double dy)
{
    s_simbolos.emplace_back(dx, dy);
    vplan_linea(s, 0, 0, dx, dy);
    vplan_linea(s, 0, 0, -dy, dx);
}

TEST_F(TipoViga, ElSimboloDeOrientacionSoloConDireccionYSimbolo)
{
    struct {
        const char *que;
        bool registrado, pedido;
        double dx, dy;
        bool visible;
    } casos[] = {
        {"sin el simbolo de los muros", false, true, 0.6, 0.8, false},
        {"sin pedirlo", true, false, 0.6, 0.8, false},
        {"direccion nula", true, true, 0.0, 0.0, false},
        {"pedido", true, true, 0.6, 0.8, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        dsv_registra_simbolo_ejes(c.registrado ? simbolo_ejes : nullptr);
        dsv_pon_orientacion(c.pedido ? CIERTO : FALSO, c.dx, c.dy);
        qdlog d = abre(0, 0);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(visible(d, 38), c.visible);
        if (c.visible) {
            s_simbolos.clear();
            ctl_DibujaUserItemEscala(d, dlg_GetItem(d, 38));
            ASSERT_FALSE(s_simbolos.empty());
            for (auto [x, y] : s_simbolos) {
                EXPECT_DOUBLE_EQ(x, 0.6);
                EXPECT_DOUBLE_EQ(y, 0.8);
            }
        }
        dsv_termina_dialogo();
    }
    dsv_registra_simbolo_ejes(nullptr);
}

// With the walls' own symbol, as TRABEX registers it: item 38 shows the
// arrow (colour 1) and its picture turns with the beam's direction.
TEST_F(TipoViga, ElSimboloDeLosMurosEnElItem38)
{
    dsv_registra_simbolo_ejes(utldgmur_dibuja_simbolo_ejes);
    std::vector<uint32_t> imagen[2];
    const double dir[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
    for (int k = 0; k < 2; k++) {
        dsv_pon_orientacion(CIERTO, dir[k][0], dir[k][1]);
        qdlog d = abre(0, 0);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(visible(d, 38));
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        qitem it = dlg_GetItem(d, 38);
        ctl_DibujaUserItemEscala(d, it);
        for (int16_t y = (int16_t)(it->ritem.top + 2); y < it->ritem.bottom - 2; y++)
            for (int16_t x = (int16_t)(it->ritem.left + 2); x < it->ritem.right - 2; x++)
                imagen[k].push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        dsv_termina_dialogo();
    }
    dsv_registra_simbolo_ejes(nullptr);
    ASSERT_FALSE(imagen[0].empty());
    const uint32_t uno = (uint32_t)pal_Color(1);
    for (int k = 0; k < 2; k++) EXPECT_NE(std::count(imagen[k].begin(), imagen[k].end(), uno), 0) << k;
    EXPECT_NE(imagen[0], imagen[1]);
}

TEST_F(TipoViga, SinFamiliasElGrupoPretensadoNoSeElige)
{
    ASSERT_EQ(pretobra_num_familias(&vdefObra), 0);
    qdlog d = abre(0, 0);
    ASSERT_NE(d, nullptr);
    // Group 3 opens the families dialog first; cancelled, the job still
    // has no families and the old group stays.
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    pulsa(d, 5);
    int16_t g = -1, p = -1;
    dsv_seleccion(&g, &p);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(sec_.tipoViga, VPLANA);
    // Another group is taken, with its first kind fitted.
    pulsa(d, 3);
    dsv_seleccion(&g, &p);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(sec_.tipoViga, VT_CANTOF);
    EXPECT_EQ(texto(d, 16), "Descolgada:0.30x0.30");
}

TEST_F(TipoViga, LaUltimaAlaDeUnaCabezaColaboranteNoSeQuita)
{
    qdlog d = abre(1, 6);   // entry 10, code 34
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(sec_.tipoViga, VCAB_COLABORANTE);
    marca(d, 25, false);
    ASSERT_FALSE(sec_.hayAlaDer);
    const std::string m = prueba_mensajes_test(unidad, [&] { marca(d, 24, false); });
    EXPECT_NE(m.find("al menos un ala"), std::string::npos) << m;
    EXPECT_TRUE(sec_.hayAlaIzq);
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 24)));
}

// The in-place value box of a picked dimension, answered with a typed text.
std::string s_tecleado;
qdlog s_caja = nullptr;
int16_t teclea_en_caja(qdlog d, qevt)
{
    if (d != s_caja) {
        s_caja = d;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
            if (it->tipo == _EditText) dlg_SetTextoItem(d, it, s_tecleado.c_str());
        // Return commits the field, and a second one accepts the box.
        plat_entrada_tecla(PLAT_VK_RETURN);
        plat_entrada_tecla(PLAT_VK_RETURN);
    }
    return 1;
}

// A click beside the depth dimension of a rectangular downstand beam
// (entry 4: on its right, x = 0.32) picks it; 5.00 is refused, 0.456 kept
// as 0.46.
TEST_F(TipoViga, UnaCotaPulsadaEnElEsquemaPideSuValor)
{
    qdlog d = abre(1, 0);
    ASSERT_NE(d, nullptr);
    di_PonObservador(teclea_en_caja, nullptr);
    struct {
        const char *texto;
        bool aceptado;
        double canto;
    } casos[] = {{"5.00", false, 0.5}, {"0.456", true, 0.46}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        s_tecleado = c.texto;
        s_caja = nullptr;
        EXPECT_EQ(dsv_cota_pulsada(d, 0.36, 0.25) != FALSO, c.aceptado);
        EXPECT_NEAR(sec_.canto, c.canto, 1e-12);
        EXPECT_NEAR(sec_.ancho, 0.3, 1e-12);   // the width's dimension lies below, farther
    }
    di_PonObservador(cajas_responde, nullptr);
}

TEST_F(TipoViga, CotasTecleadas)
{
    struct caso_t {
        const char *nombre;
        int16_t grupo, posicion;
        int cota;
        const char *texto;
        bool aceptado;
        double esperado;
    } casos[] = {
        {"canto por encima de 4.99", 1, 0, 2, "5.00", false, 0.5},
        {"canto redondeado", 1, 0, 2, "0.456", true, 0.46},
        {"canto que no es un numero", 1, 0, 2, "0.4x", false, 0.5},
        {"ancho por encima de 2", 1, 0, 1, "2.01", false, 0.3},
        {"ala izquierda 0 en la entrada 6", 1, 2, 4, "0", true, 0.0},
        {"ala izquierda 0 en la entrada 26", 6, 1, 4, "0", false, -1},
        {"desnivel fuera de rango", 1, 0, 6, "-3.5", false, 0.0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        vsec_libera_datos(&sec_);
        vsec_inicia(&sec_);
        sec_.tensionAdmisible = 20.0;
        sec_.moduloBalasto = 1000.0;
        qdlog d = abre(c.grupo, c.posicion);
        ASSERT_NE(d, nullptr);
        const double antes = c.cota == 4 ? sec_.alaIzq : 0;
        EXPECT_EQ(dsv_valor_cota(d, c.cota, c.texto) != FALSO, c.aceptado);
        const double v = c.cota == 1 ? sec_.ancho : c.cota == 2 ? sec_.canto : c.cota == 4 ? sec_.alaIzq : sec_.desnivel;
        EXPECT_NEAR(v, c.esperado < 0 ? antes : c.esperado, 1e-12);
        if (c.cota == 4 && c.aceptado) {
            EXPECT_FALSE(sec_.hayAlaIzq);
            EXPECT_FALSE(dlg_ItemMarcado(dlg_GetItem(d, 24)));
        }
        dsv_termina_dialogo();
    }
}

TEST_F(TipoViga, ElDesnivelSeMuestraConSignoODecimalesJustos)
{
    qdlog d = abre(1, 0);
    ASSERT_NE(d, nullptr);
    teclea(d, 20, "0.2");
    EXPECT_DOUBLE_EQ(sec_.desnivel, 0.2);
    EXPECT_EQ(texto(d, 20), "+0.20");
    teclea(d, 20, "-0.2");
    EXPECT_EQ(texto(d, 20), "-0.2");
    // Unmarking the box takes the drop away.
    marca(d, 18, false);
    EXPECT_DOUBLE_EQ(sec_.desnivel, 0.0);
    EXPECT_FALSE(visible(d, 20));
}

// The dialog running: the downstand group picked, then the end s_fin.
int16_t s_fin = 0;
int16_t elige_descolgada(qdlog d, qevt)
{
    dsv_item(d, dlg_GetItem(d, 3), nullptr);
    dlg_TerminaDlog(s_fin);
    return 1;
}

TEST_F(TipoViga, AceptarCopiaElRegistroYCancelarLoDeja)
{
    struct caso_t {
        int16_t fin;
        int16_t resultado;
        tipoViga_t tipo;
    } casos[] = {{1, 1, VT_CANTOF}, {0, 0, VPLANA}};
    qdlog d = abre(0, 0);
    ASSERT_NE(d, nullptr);
    dsv_termina_dialogo();
    dlg_SetFuncDlog(d, elige_descolgada);
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.resultado);
        vsec_libera_datos(&sec_);
        vsec_inicia(&sec_);
        sec_.tipoViga = VPLANA;
        sec_.ancho = 0.25;
        sec_.tensionAdmisible = 20.0;
        sec_.moduloBalasto = 1000.0;
        s_fin = c.fin;
        EXPECT_EQ(dsv_selecciona_tipo_viga(vdefObra.normaHorm, &vdefObra, &sec_, CIERTO, FALSO, 0, 0), c.resultado);
        EXPECT_EQ(sec_.tipoViga, c.tipo);
        EXPECT_DOUBLE_EQ(sec_.ancho, 0.25);
    }
}

}   // namespace

namespace {

// The configuration button of the lowered-block and lattice kinds (codes 1
// and 4) opens the job's lattice girder options, once a click, and keeps the
// section as it was; cancelled it leaves the job's options, accepted with a
// width added it carries it into them.
static int s_celosias = 0;
static int16_t s_filas_vistas = -1;
static bool s_anyade = false;
static int16_t responde_celosias(qdlog d, qevt)
{
    static qdlog ultimo = nullptr;
    if (d == ultimo && d->func == nullptr) return 1;
    ultimo = d;
    dlg_SetFuncDlog(d, nullptr);
    s_celosias++;
    qitem lista = dlg_GetItem(d, 19);
    s_filas_vistas = li_GetNumLineas(lista);
    if (!s_anyade) {
        dlg_TerminaDlog(0);
        return 1;
    }
    qitem mas = dlg_GetItem(d, 21);
    bmc_ImagenDeItem(mas)->func(d, mas, nullptr);   // an empty row, first
    li_SetCeldaActual(lista, 0, 0);
    li_EditaCelda(d, lista, "55");
    li_AceptaEdicion(d, lista);
    dlg_TerminaDlog(1);
    return 1;
}

TEST_F(TipoViga, LaConfiguracionDeLasViguetasAbreLasCelosias)
{
    opcVigas_t *opc = vdefObra.datosRes.opcVigas;
    ASSERT_NE(opc, nullptr);
    const uint16_t anchos = opc->num_anchos_vigas_celosia;
    dlgpre_pon_observador(responde_celosias);
    int vistas = 0;
    s_anyade = false;
    for (int16_t g = 0; g < NUM_SUB_MENUS; g++)
        for (int16_t p = 0; p < m_numBmpDeSubMenu[g]; p++) {
            const tipoViga_t t = dsv_entrada(dsv_entrada_de_menu(g, p))->tipo;
            if (t != VPLANA_BOVEDILLA && t != VCELOSIA) continue;
            qdlog d = abre(g, p);
            ASSERT_NE(d, nullptr);
            const double ancho = sec_.ancho, canto = sec_.canto;
            s_celosias = 0;
            pulsa(d, 23);
            EXPECT_EQ(s_celosias, 1) << g << " " << p;
            EXPECT_EQ(s_filas_vistas, anchos);
            EXPECT_EQ(opc->num_anchos_vigas_celosia, anchos);
            EXPECT_EQ(sec_.tipoViga, t);
            EXPECT_EQ(sec_.ancho, ancho);
            EXPECT_EQ(sec_.canto, canto);
            dsv_termina_dialogo();
            vistas++;
        }
    EXPECT_GE(vistas, 2);
    // accepted with a row of 55 cm
    s_anyade = true;
    qdlog d = nullptr;
    for (int16_t g = 0; g < NUM_SUB_MENUS && d == nullptr; g++)
        for (int16_t p = 0; p < m_numBmpDeSubMenu[g] && d == nullptr; p++)
            if (dsv_entrada(dsv_entrada_de_menu(g, p))->tipo == VCELOSIA) d = abre(g, p);
    ASSERT_NE(d, nullptr);
    s_celosias = 0;
    pulsa(d, 23);
    dsv_termina_dialogo();
    dlgpre_pon_observador(nullptr);
    EXPECT_EQ(s_celosias, 1);
    ASSERT_EQ(opc->num_anchos_vigas_celosia, anchos + 1);
    bool hay = false;
    for (uint16_t i = 0; i < opc->num_anchos_vigas_celosia; i++) hay = hay || opc->viga_celosia[i].ancho == 0.55;
    EXPECT_TRUE(hay);
    EXPECT_FALSE(obra_fich_res_abierto());   // the job's resource file closed again
}

}  // namespace
