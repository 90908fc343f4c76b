// The annotation dialogs driven from the keyboard: the dimension's text
// value and its units, the refusals of the dimension, text, detail and
// defaults dialogs, and cancelling that gives back what was given.
#include <cstdlib>
#include <filesystem>

#include "ayuda.h"
#include "dgcsm.h"
#include "popupitm.h"
#include "dlginfo.h"
#include "escalas.h"
#include "lsx.h"
#include "mui.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "prueba_anotac.h"
#include "prueba_dialogo.h"
#include "prueba_pixeles.h"
#include "utilbmp.h"
#include "velkstr.h"

namespace {

static BOOL sin_bloqueo() { return FALSO; }
static int s_cajas = 0;
static qdlog s_ultima = nullptr;
// A refusal box: counted, closed, and the dialog under it cancelled.
static int16_t responde(qdlog d, qevt)
{
    if (d == s_ultima) return 1;
    s_ultima = d;
    s_cajas++;
    plat_entrada_tecla(PLAT_VK_RETURN);
    plat_entrada_pausa(300);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    return 1;
}

class DialogosAnotacion : public PruebaDialogo {
protected:
    vplan_salida_t *pantalla = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        di_PonObservador(responde, nullptr);
        fcsm::reinicia();
        fcsm::registra();
        s_cajas = 0;
        s_ultima = nullptr;
        // the screen scales and the main window's channel, as the environment keeps them
        esc_Reinicia();
        esc_Inicializa();
        vplpanta_Reinicia();
        pantalla = vplpanta_abre(1);
    }
    void TearDown() override
    {
        vplan_cierra_salida(pantalla);
        esc_Reinicia();
        di_PonObservador(nullptr, nullptr);
        PruebaDialogo::TearDown();
        fcsm::reinicia();
        csm_registra_servicios(nullptr);
    }
    // Types into the field with the focus after clearing it, then accepts.
    static void teclea_y_acepta(const char *texto)
    {
        plat_entrada_pausa(500);
        for (int i = 0; i < 8; i++) plat_entrada_tecla(PLAT_VK_BACK);
        plat_entrada_escribe(texto);
        plat_entrada_tecla_con('A', PLAT_MOD_ALT);   // "_Aceptar"
    }
    static void cancela()
    {
        plat_entrada_pausa(500);
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    }
};

TEST_F(DialogosAnotacion, UnidadesYTextoDeCota)
{
    EXPECT_DOUBLE_EQ(dgcsm_ConvierteUnidades(2.5, 1, 0), 250.0);
    EXPECT_DOUBLE_EQ(dgcsm_ConvierteUnidades(250.0, 1, 1), 2.5);
    EXPECT_DOUBLE_EQ(dgcsm_ConvierteUnidades(2.5, 2, 0), 2500.0);
    EXPECT_DOUBLE_EQ(dgcsm_ConvierteUnidades(2.5, 0, 1), 2.5);
    struct {
        double l;
        int16_t u, d;
        const char *texto;
    } casos[] = {{2.5, 1, 0, "250"}, {2.5, 0, 2, "2.50"}, {0.1234, 2, 0, "123"}, {2.5, 1, 1, "250.0"}};
    for (const auto &c : casos) {
        char *t = dgcsm_TextoCota(c.l, c.u, c.d);
        EXPECT_STREQ(t, c.texto);
        cad_libera(t);
    }
    for (int16_t e = 0; e < 6; e++) {
        int16_t u = -1, d = -1;
        ASSERT_TRUE(dgcsm_UnidadesEntrada(e, &u, &d));
        EXPECT_EQ(dgcsm_EntradaUnidades(u, d), e);
    }
    EXPECT_EQ(dgcsm_EntradaUnidades(2, 1), -1);
}

TEST_F(DialogosAnotacion, CotaSinCambiosNoTomaValorPropio)
{
    int16_t pluma = 3, tam = 1, dec = 0, uni = 1, tipo = 2;
    double *valor = nullptr;
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    dgcsm_DlogCota(&pluma, &tam, &valor, 2.5, &dec, &uni, &tipo);
    EXPECT_EQ(valor, nullptr);
    EXPECT_EQ(uni, 1);
    EXPECT_EQ(dec, 0);
    EXPECT_EQ(pluma, 3);
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(s_cajas, 0);
}

TEST_F(DialogosAnotacion, CotaConTextoNuevoEnCentimetros)
{
    int16_t pluma = 0, tam = 0, dec = 0, uni = 1, tipo = 0;
    double *valor = nullptr;
    teclea_y_acepta("300");
    dgcsm_DlogCota(&pluma, &tam, &valor, 2.5, &dec, &uni, &tipo);
    ASSERT_NE(valor, nullptr);
    EXPECT_DOUBLE_EQ(*valor, 3.0);
    // shown from its own value next time; accepting it unchanged keeps it
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    dgcsm_DlogCota(&pluma, &tam, &valor, 2.5, &dec, &uni, &tipo);
    ASSERT_NE(valor, nullptr);
    EXPECT_DOUBLE_EQ(*valor, 3.0);
    free(valor);
}

TEST_F(DialogosAnotacion, CotaConDemasiadosDecimalesSeRechaza)
{
    int16_t pluma = 0, tam = 0, dec = 0, uni = 1, tipo = 0;
    double *valor = nullptr;
    teclea_y_acepta("2.555");   // centimetres take one decimal at most: "#1670#", then cancelled
    dgcsm_DlogCota(&pluma, &tam, &valor, 2.5, &dec, &uni, &tipo);
    EXPECT_EQ(s_cajas, 1);
    EXPECT_EQ(valor, nullptr);
    EXPECT_EQ(dec, 0);
    EXPECT_EQ(uni, 1);
}

TEST_F(DialogosAnotacion, TextoVacioSeRechaza)
{
    int16_t pluma = 1, tam = 2;
    char *texto = cad_duplica("Hola");
    teclea_y_acepta("   ");
    dgcsm_DlogTexto(&pluma, &tam, &texto);
    EXPECT_EQ(s_cajas, 1);
    EXPECT_STREQ(texto, "Hola");
    teclea_y_acepta("Eje 3");
    dgcsm_DlogTexto(&pluma, &tam, &texto);
    EXPECT_STREQ(texto, "Eje 3");
    cad_libera(texto);
}

TEST_F(DialogosAnotacion, EscalaDeDetalleFueraDeRangoYNombreNormalizado)
{
    for (const char *escala : {"0", "2001"}) {
        s_cajas = 0;
        s_ultima = nullptr;
        char *nombre = cad_duplica("lib/viga.fpl");
        uint16_t div = 50;
        teclea_y_acepta(escala);   // "#1698#", then cancelled
        dgcsm_DlogDetalle(&nombre, &div, 0, 0, 10, 10);
        EXPECT_EQ(s_cajas, 1) << escala;
        EXPECT_EQ(div, 50) << escala;
        EXPECT_STREQ(nombre, "/LIB/VIGA.FPL");   // cancelled, still normalised
        cad_libera(nombre);
    }
}

TEST_F(DialogosAnotacion, DetalleSinFicheroNoSeAcepta)
{
    char *nombre = cad_duplica("\\lib\\nohay.fpl");
    uint16_t div = 50;
    teclea_y_acepta("100");
    plat_entrada_pausa(500);
    plat_entrada_tecla(PLAT_VK_ESCAPE);   // no message: the dialog stays until cancelled
    dgcsm_DlogDetalle(&nombre, &div, 0, 0, 10, 10);
    EXPECT_EQ(s_cajas, 0);
    EXPECT_EQ(div, 50);
    EXPECT_STREQ(nombre, "\\LIB\\NOHAY.FPL");
    cad_libera(nombre);
}

TEST_F(DialogosAnotacion, EligeDetalleSoloCambiaConOtroNombre)
{
    char *nombre = cad_duplica("LIB/VIGA");
    EXPECT_EQ(dgcsm_EligeDetalle(&nombre), 0);   // cancelled
    fcsm::estado().detalleElegido = "lib/viga";
    EXPECT_EQ(dgcsm_EligeDetalle(&nombre), 0);   // the same, ignoring case
    EXPECT_STREQ(nombre, "LIB/VIGA");
    // a pick that would leave the detail folder is not taken
    for (const char *fuera : {"../OTRA/VIGA", "lib/../../VIGA", "C:VIGA"}) {
        fcsm::estado().detalleElegido = fuera;
        EXPECT_EQ(dgcsm_EligeDetalle(&nombre), 0) << fuera;
        EXPECT_STREQ(nombre, "LIB/VIGA");
    }
    fcsm::estado().detalleElegido = "lib/pilar";
    EXPECT_EQ(dgcsm_EligeDetalle(&nombre), 1);
    EXPECT_STREQ(nombre, "lib/pilar");
    cad_libera(nombre);
}

TEST_F(DialogosAnotacion, ValoresPorDefecto)
{
    cosmetica_t *vista = fcsm::nueva({CSM_TEXTO_PUNTO});
    csm_defecto_t &defecto = vista->defecto;
    defecto.tipo = CSM_ACOTACION;
    defecto.cota_grosor = 4;
    // cancelled: the record unchanged
    defecto.opcion = 0;
    cancela();
    EXPECT_EQ(dgcsm_DlogDefecto(vista), 0);
    EXPECT_EQ(defecto.cota_grosor, 4);
    // option 0 offers every kind, even without annotations of it
    cosmetica_t *vacia = fcsm::nueva({});
    vacia->defecto.cota_grosor = 4;
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    EXPECT_EQ(dgcsm_DlogDefecto(vacia), 1);
    EXPECT_EQ(s_cajas, 0);
    EXPECT_EQ(vacia->defecto.tipo, CSM_ACOTACION);
    EXPECT_EQ(vacia->defecto.cota_grosor, 4);
    // another option: a kind the record has none of is refused ("#1638#")
    defecto.opcion = 2;
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    EXPECT_EQ(dgcsm_DlogDefecto(vista), 0);
    EXPECT_EQ(s_cajas, 1);
    defecto.tipo = CSM_TEXTO_PUNTO;
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    EXPECT_EQ(dgcsm_DlogDefecto(vista), 1);
    EXPECT_EQ(s_cajas, 1);
}

struct BotonVisto {
    int16_t nivel = -1;
    BOOL habilitado = FALSO;
    int negros = 0;            // black pixels of its image
    plat_color_t esquina = 0;  // the frame's top-left pixel: light when raised, dark when sunk
};
static BotonVisto s_botones[2][CSM_NUM_TIPOS];
static int s_ayudas = 0;   // kind buttons with a help text
static int s_pasos = 0;

static void mira_botones(qdlog q, BotonVisto *vistos)
{
    VistaDialogo v(q);
    for (int t = 0; t < CSM_NUM_TIPOS; t++) {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(24 + t));
        mmn_t *m = bmc_ImagenDeItem(it);
        vistos[t].nivel = m != nullptr ? static_cast<int16_t>(m->nivel) : -1;
        vistos[t].habilitado = dlg_ItemHabilitado(it);
        vistos[t].negros = v.cuenta(it->ritem, PLAT_RGB(0, 0, 0));
        vistos[t].esquina = v.en(it->ritem.left, it->ritem.top);
    }
}

// Looks at the kind buttons, clicks the text button, looks again, accepts.
static int16_t botones_tipo(qdlog q, qevt)
{
    if (s_pasos == 0) {
        s_pasos = 1;
        for (int t = 0; t < CSM_NUM_TIPOS; t++) s_ayudas += hlp_TieneAyuda(q, static_cast<int16_t>(24 + t)) ? 1 : 0;
        mira_botones(q, s_botones[0]);
        clic_en_item(q, dlg_GetItem(q, 24 + CSM_TEXTO_PUNTO));
        plat_entrada_pausa(300);
    } else if (s_pasos == 1 && plat_entrada_pendientes() == 0) {
        s_pasos = 2;
        mira_botones(q, s_botones[1]);
        plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    }
    return 1;
}

TEST_F(DialogosAnotacion, BotonesDeTipoConSusImagenes)
{
    cosmetica_t *vista = fcsm::nueva({CSM_TEXTO_PUNTO});
    csm_defecto_t &defecto = vista->defecto;
    defecto.tipo = CSM_ACOTACION;
    defecto.opcion = 2;
    s_pasos = 0;
    s_ayudas = 0;
    dgcsm_PonFuncionDialogo(botones_tipo);
    const int16_t r = dgcsm_DlogDefecto(vista);
    dgcsm_PonFuncionDialogo(nullptr);
    ASSERT_EQ(s_pasos, 2);
    // a record of texts only: the other kinds show their disabled images, greyed
    for (int t = 0; t < CSM_NUM_TIPOS; t++) {
        const bool hay = t == CSM_TEXTO_PUNTO;
        EXPECT_EQ(s_botones[0][t].nivel, hay ? t : t + DGCSM_IMAGEN_DESHABILITADA) << t;
        EXPECT_EQ(s_botones[0][t].habilitado, hay ? CIERTO : FALSO) << t;
        if (hay) EXPECT_GT(s_botones[0][t].negros, 20) << t;
        else EXPECT_EQ(s_botones[0][t].negros, 0) << t;
    }
    // no kind is marked while the current one (dimension) is unavailable;
    // the click makes text the kind, sunk in its frame
    EXPECT_EQ(s_botones[0][CSM_TEXTO_PUNTO].esquina, s_botones[0][CSM_LINEA].esquina);
    EXPECT_NE(s_botones[1][CSM_TEXTO_PUNTO].esquina, s_botones[1][CSM_LINEA].esquina);
    EXPECT_EQ(s_botones[1][CSM_LINEA].esquina, s_botones[0][CSM_LINEA].esquina);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(defecto.tipo, CSM_TEXTO_PUNTO);
    EXPECT_EQ(s_cajas, 0);
    EXPECT_EQ(s_ayudas, CSM_NUM_TIPOS);
}

// Sets the pen, goes to the text kind and back to dimensions, then accepts.
static int16_t cambia_tipos(qdlog q, qevt)
{
    if (s_pasos == 0) {
        s_pasos = 1;
        pop_SetSeleccion(q, 9, 3);
        qitem pluma = dlg_GetItem(q, 9);
        pluma->func(q, pluma, nullptr);
        clic_en_item(q, dlg_GetItem(q, 24 + CSM_TEXTO_PUNTO));
        plat_entrada_pausa(300);
        clic_en_item(q, dlg_GetItem(q, 24 + CSM_ACOTACION));
        plat_entrada_pausa(300);
    } else if (s_pasos == 1 && plat_entrada_pendientes() == 0) {
        s_pasos = 2;
        plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    }
    return 1;
}

TEST_F(DialogosAnotacion, CambiarDeTipoYVolverConservaLosValores)
{
    cosmetica_t *vista = fcsm::nueva({});
    csm_defecto_t &defecto = vista->defecto;
    defecto.tipo = CSM_ACOTACION;
    defecto.opcion = 0;
    defecto.cota_grosor = 1;
    defecto.texto_grosor = 2;
    s_pasos = 0;
    dgcsm_PonFuncionDialogo(cambia_tipos);
    EXPECT_EQ(dgcsm_DlogDefecto(vista), 1);
    dgcsm_PonFuncionDialogo(nullptr);
    EXPECT_EQ(s_pasos, 2);
    EXPECT_EQ(defecto.tipo, CSM_ACOTACION);
    EXPECT_EQ(defecto.cota_grosor, 3);    // entered before the switch
    EXPECT_EQ(defecto.texto_grosor, 2);   // the text kind's own
    EXPECT_EQ(s_cajas, 0);
}

// Only the units and decimals of a dimension changed, then accepted.
static int16_t solo_unidades(qdlog q, qevt)
{
    if (s_pasos == 0) {
        s_pasos = 1;
        pop_SetSeleccion(q, 5, 1);   // metres with 2 decimals
        plat_entrada_pausa(300);
        plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    }
    return 1;
}

TEST_F(DialogosAnotacion, CambiarSoloLasUnidadesReescribeLaCota)
{
    int16_t pluma = 1, tam = 1, dec = 0, uni = 1, tipo = 0;   // 2.5 m shown as "250" cm
    double *valor = nullptr;
    s_pasos = 0;
    dgcsm_PonFuncionDialogo(solo_unidades);
    dgcsm_DlogCota(&pluma, &tam, &valor, 2.5, &dec, &uni, &tipo);
    dgcsm_PonFuncionDialogo(nullptr);
    EXPECT_EQ(s_pasos, 1);
    EXPECT_EQ(uni, 0);
    EXPECT_EQ(dec, 2);
    ASSERT_NE(valor, nullptr);   // "2.50" is not "250": the dimension keeps a value of its own
    EXPECT_DOUBLE_EQ(*valor, 2.5);
    free(valor);
    EXPECT_EQ(s_cajas, 0);
}

}   // namespace

namespace {

// The bar under each option button: pixels of the current option's colour
// and of the others'.
struct BarrasVistas {
    int actual[5] = {}, otras[5] = {}, ancho[5] = {};
    BYTE color[5] = {};
};
static BarrasVistas s_barras[2];

static void mira_barras(qdlog q, BarrasVistas &b)
{
    VistaDialogo v(q);
    for (int o = 0; o < 5; o++) {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(2 + o));
        const rect16_t r = {it->ritem.left, static_cast<int16_t>(it->ritem.bottom + DGCSM_SEPARACION_BARRA),
                            it->ritem.right,
                            static_cast<int16_t>(it->ritem.bottom + DGCSM_SEPARACION_BARRA + DGCSM_ALTO_BARRA)};
        b.actual[o] = v.cuenta(r, pal_Color(DGCSM_COLOR_OPCION_ACTUAL));
        b.otras[o] = v.cuenta(r, pal_Color(DGCSM_COLOR_OPCION));
        b.ancho[o] = (r.right - r.left) * DGCSM_ALTO_BARRA;
        b.color[o] = it->color;
    }
}

// Looks at the option buttons, clicks the third, looks again, accepts.
static int16_t cambia_opcion(qdlog q, qevt)
{
    if (s_pasos == 0) {
        s_pasos = 1;
        mira_barras(q, s_barras[0]);
        clic_en_item(q, dlg_GetItem(q, 2 + 2));
        plat_entrada_pausa(300);
    } else if (s_pasos == 1 && plat_entrada_pendientes() == 0) {
        s_pasos = 2;
        mira_barras(q, s_barras[1]);
        plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    }
    return 1;
}

TEST_F(DialogosAnotacion, BotonesDeOpcionEnSusColores)
{
    cosmetica_t *vista = fcsm::nueva({CSM_TEXTO_PUNTO});
    csm_defecto_t &defecto = vista->defecto;
    defecto.tipo = CSM_TEXTO_PUNTO;
    defecto.opcion = 0;
    s_pasos = 0;
    s_barras[0] = s_barras[1] = BarrasVistas{};
    dgcsm_PonFuncionDialogo(cambia_opcion);
    EXPECT_EQ(dgcsm_DlogDefecto(vista), 1);
    dgcsm_PonFuncionDialogo(nullptr);
    ASSERT_EQ(s_pasos, 2);
    EXPECT_EQ(defecto.opcion, 2);
    for (int paso = 0; paso < 2; paso++) {
        const int actual = paso == 0 ? 0 : 2;
        for (int o = 0; o < 5; o++) {
            SCOPED_TRACE(testing::Message() << "paso " << paso << " opcion " << o);
            ASSERT_GT(s_barras[paso].ancho[o], 0);
            EXPECT_EQ(s_barras[paso].color[o], o == actual ? DGCSM_COLOR_OPCION_ACTUAL : DGCSM_COLOR_OPCION);
            EXPECT_EQ(s_barras[paso].actual[o], o == actual ? s_barras[paso].ancho[o] : 0);
            EXPECT_EQ(s_barras[paso].otras[o], o == actual ? 0 : s_barras[paso].ancho[o]);
        }
    }
    EXPECT_EQ(s_cajas, 0);
}

}   // namespace

namespace {

// The detail preview: what the plan view showed, its world window before
// and after its reduced-view button was clicked.
struct PreviaVista {
    bool visible = false, hayVista = false;
    int tinta = 0;           // pixels of the drawing area other than its background
    rect_metros_t antes = {}, despues = {};
};
static PreviaVista s_previa;

static int tinta_en(qdlog q, const rect16_t &r)
{
    VistaDialogo v(q);
    const plat_color_t fondo = v.en(r.left + 3, r.top + 3);
    int n = 0;
    for (int y = r.top + 3; y < r.bottom - 3; y++)
        for (int x = r.left + 3; x < r.right - 3; x++) n += v.en(x, y) != fondo;
    return n;
}

// Looks at the preview, clicks its reduced-view button, looks again, accepts.
static int16_t mira_previa(qdlog q, qevt)
{
    qitem it = dlg_GetItem(q, 18);
    mui_t *ui = mui_Busca(it);
    if (s_pasos == 0) {
        s_pasos = 1;
        s_previa.visible = dlg_ItemVisible(it) != 0;
        s_previa.hayVista = ui != nullptr;
        if (ui == nullptr) {
            plat_entrada_tecla(PLAT_VK_ESCAPE);
            return 1;
        }
        s_previa.antes = ui->t->actual;
        const rect16_t area = {ui->xIzq, ui->ySup, ui->xDer, ui->yInf};
        s_previa.tinta = tinta_en(q, area);
        int16_t bx, by, bw, bh;
        lsx_CajaBoton(it->ritem.left, it->ritem.top, mui_Etiquetas(), 2, &bx, &by, &bw, &bh, nullptr);
        plat_punto_t o = {bx + bw / 2, by + bh / 2};
        plat_ventana_cliente_a_pantalla(q->hdlg, &o);
        plat_entrada_clic(o.x, o.y, 0);
        plat_entrada_pausa(300);
    } else if (s_pasos == 1 && plat_entrada_pendientes() == 0) {
        s_pasos = 2;
        if (ui != nullptr) s_previa.despues = ui->t->actual;
        plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    }
    return 1;
}

TEST_F(DialogosAnotacion, VistaPreviaDelDetalleConSuPlano)
{
    char ruta[VELK_MAX_PATH];
    vplan_nombre_detalle("/LIB/VIGA.FPL", ruta);
    std::filesystem::create_directories(unidad.en(std::string(ruta + 1)).parent_path());
    vplan_salida_t *f = vplan_crea_salida_fpl(ruta);
    ASSERT_NE(f, nullptr);
    vplan_linea(f, 0, 0, 10, 5);
    vplan_linea(f, 0, 5, 10, 0);
    vplan_cierra_salida(f);
    cosmetica_t *vista = fcsm::nueva({});
    csm_defecto_t &defecto = vista->defecto;
    defecto.tipo = CSM_DETALLE;
    defecto.opcion = 0;
    cad_libera(defecto.detalle_nombre);
    defecto.detalle_nombre = cad_duplica("/LIB/VIGA.FPL");
    s_pasos = 0;
    s_previa = PreviaVista{};
    dgcsm_PonFuncionDialogo(mira_previa);
    EXPECT_EQ(dgcsm_DlogDefecto(vista), 1);   // the dialog's own function still runs beside the plan view's
    dgcsm_PonFuncionDialogo(nullptr);
    ASSERT_EQ(s_pasos, 2);
    EXPECT_TRUE(s_previa.visible);
    ASSERT_TRUE(s_previa.hayVista);
    EXPECT_GT(s_previa.tinta, 20);   // the two lines of the plot file
    // fitted to the file's extents (10 x 5 m and their margins) ...
    EXPECT_LT(s_previa.antes.left, 0.0);
    EXPECT_GT(s_previa.antes.right, 10.0);
    EXPECT_LT(s_previa.antes.right, 12.0);
    // ... and zoomed out by its button
    EXPECT_LT(s_previa.despues.left, s_previa.antes.left);
    EXPECT_GT(s_previa.despues.right, s_previa.antes.right);
    EXPECT_EQ(s_cajas, 0);
}

}   // namespace

