// A sheet on the screen of the composition, read back pixel by pixel, on
// the headless window system and on a private X server (the server's own
// pixels): a drawing shown in full (its plot file's line) and simplified
// (its outline only), all at once and by hand; the title block and the
// table switched; a marked sheet's border in the highlight colour and back;
// and the piece picked under a point switched where the user pointed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <tuple>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "datotabl.h"
#include "dibujos.h"
#include "dxcolor.h"
#include "escalas.h"
#include "formato.h"
#include "genusfon.h"
#include "interior.h"
#include "polidibu.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_composicion.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "punto.h"
#include "tablapl2.h"
#include "tablaray.h"
#include "velkidx.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#ifdef PANTALLA_CON_X11
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_x11.h"
#include "servidor_x_prueba.h"
#endif

namespace {

const char *const CONTORNOS = "/usr/VELK/PLANOS/OBRA/CONTORNO";
const char *const GRANDE = "/usr/VELK/PLANOS/OBRA/G.FPL";
const char *const PEQUE = "/usr/VELK/PLANOS/OBRA/P.FPL";
const int ANCHO = 1024, ALTO = 768;

// A plot file in metres on paper with one line from (x0, y) to (x1, y).
void fpl_con_linea(const char *nombre, double x0, double x1, double y)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(nombre);
    vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
    vplan_pon_capa(s, 0);
    vplan_linea(s, x0, y, x1, y);
    vplan_cierra_salida(s);
}

class HojaEnPantalla : public ::testing::TestWithParam<const char *> {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    vplan_salida_t *pant = nullptr;
    idx_fichero_t *contornos = nullptr;
    formarray_t *formatos = nullptr;
    caj_t *cajetin = nullptr;
    cplano_t *hoja = nullptr;
    std::string dir;
    uint32_t contador = 0;
    bool x11 = false;
    std::vector<uint32_t> servidor_pixeles;
#ifdef PANTALLA_CON_X11
    ServidorX servidor;
#endif

    void SetUp() override
    {
        x11 = std::string(GetParam()) == "x11";
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        prueba_instala_fuentes(unidad.actual());   // the labels' plot font
        dir = unidad.en("usr/VELK/PLANOS/OBRA").string();
        // The large drawing's outline 10 x 8 with a line 4 cm up across it
        // from 1 to 9; the small one 3 x 2 with a line 1 cm up.
        fpl_con_linea(GRANDE, 0.01, 0.09, 0.04);
        fpl_con_linea(PEQUE, 0.005, 0.025, 0.01);
        idx_crea_fichero(CONTORNOS, 40);
        contornos = idx_abre_exigiendo(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
        for (auto [f, w, h] : {std::tuple{GRANDE, 10.0, 8.0}, std::tuple{PEQUE, 3.0, 2.0}}) {
            array_t *rect = prueba_rectangulo(0, 0, w, h);
            char *clave = idx_clave_rellena(contornos, f);
            ASSERT_TRUE(polig_graba_idx(contornos, clave, rect, "D"));
            mem_free(clave);
            arr_Destruir(rect);
        }
        // An A3 sheet (42 x 29.7) with a title block without plot file: the
        // large drawing at (5, 10), the small one at (15.5, 13), 0.5 right
        // of the large one's right edge.
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A3", 420, 297));
        snprintf(formatos->nombre, sizeof formatos->nombre, "%s", "DIN");   // a device's sizes, not false ones
        cajetin = caj_crea(10, 4, NULL);
        hoja = cplano_crea(0, 0, cajetin, formatos, NULL, &contador, dir.c_str());
        ASSERT_NE(hoja, nullptr);
        for (auto [f, x, y] : {std::tuple{GRANDE, 5.0, 10.0}, std::tuple{PEQUE, 15.5, 13.0}}) {
            dibujos_t *d = dibujos_crea_en_familia(0, 0);
            d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
            polidibu_t *p = polidibu_crea();
            interior_pon_fichero(p->interior, f, 0, 0);
            p->x = x;
            p->y = y;
            p->contorno->bandera = 1;
            p->ver_contorno = 0;   // in full
            p->contorno_previo = 0;
            arr_AnyadirPuntero(d->poligonos, p);
            cplano_anyade_dibujo(hoja, d);
        }
        plat_ventana_reinicia();
        plat_pantalla_configura(ANCHO, ALTO, 32);
#ifdef PANTALLA_CON_X11
        if (x11) {
            ASSERT_TRUE(servidor.arranca()) << servidor.error();
            char error[256] = "";
            ASSERT_TRUE(plat_x11_abre(servidor.pantalla().c_str(), error, sizeof error)) << error;
            plat_sistema_instala(plat_x11_sistema());
            plat_reloj_pon_modo(PLAT_RELOJ_REAL);
        }
#else
        ASSERT_FALSE(x11) << "this build has no X11 window system";
#endif
        abre_pantalla();
        pant = vplpanta_pantalla_entorno();
        // 50 x 37.5 cm from (-1, -1) on the screen and in the view
        punto_t a = {-1, -1}, b = {49, 36.5};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(pant, ZONA_PANTALLA);
        e0_VentanaPixels(0, int16_t(d_YSIZE() - 1), int16_t(d_XSIZE() - 1), 0, 0);
        e0_VentanaMetros(-1, -1, 49, 36.5, 0);
        fondo();
    }
    void TearDown() override
    {
        if (hoja != nullptr) {
            cplano_borra_historico(hoja);
            cplano_destruye(&hoja);
        }
        caj_destruye(&cajetin);
        formarray_destruye(&formatos);
        if (pant != nullptr) pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the font stays open otherwise, past its drive
#ifdef PANTALLA_CON_X11
        if (x11) {
            plat_sistema_instala(nullptr);
            plat_x11_cierra();
        }
#endif
        if (contornos != nullptr) idx_cierra_abierto(contornos);
    }
    // The headless main window of the floor tests, on the screen profile
    // set before the window system was chosen (set again, the X window
    // would no longer show the profile's screen).
    void abre_pantalla()
    {
        pantalla_planta_reinicia();
        plat_clase_t c = {};
        c.nombre = "PruebaPrincipal";
        c.proc = pantalla_planta_proc;
        plat_clase_registra(&c);
        plat_hwnd_t v = plat_ventana_crea(0, "PruebaPrincipal", "Principal", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0,
                                          ANCHO, ALTO, nullptr, 0, nullptr);
        plat_rect_t cli;
        plat_ventana_rect_cliente(v, &cli);
        bucle_SetVentanaPrincipal(v);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(0, nullptr);
        dlg_InicDialogos();
        pal_CreaCache();
        col_LeeColores(CIERTO);
        bucle_ActivaVentana(v, nullptr, &pantalla.h, &pantalla.dc);
        ginicializa();
        tinicializa();
        esc_Reinicia();
        esc_Inicializa();
        lsx_Inicia();
        vplpanta_abre_entorno(1);
    }
    // The window in the composition's background colour (0).
    void fondo()
    {
        plat_brocha_t b = plat_brocha_solida(pal_Color(0));
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    }
    // What the person sees: on X the server's pixels, taken after the
    // window system copied its picture out; headless the window's own.
    void mira()
    {
#ifdef PANTALLA_CON_X11
        if (x11) {
            servidor_pixeles.assign(size_t(ANCHO) * ALTO, 0);
            // the end of an event's handling: what was drawn goes to the screen
            plat_msg_t m;
            plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE);
            plat_x11_presenta_ahora();
            ASSERT_TRUE(plat_x11_lee_ventana(servidor_pixeles.data(), ANCHO, ALTO));
        }
#endif
    }
    plat_color_t px(double x, double y)
    {
        esc_PuntoAPixels(&x, &y);
        const int c = int(std::lround(x)), f = d_YSIZE() - 1 - int(std::lround(y));
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        const plat_color_t propio = plat_dc_lee_pixel(bucle_GetHDC(), c, f);
        if (!x11) return propio;
        const uint32_t v = servidor_pixeles.at(size_t(f) * ANCHO + size_t(c)) & 0xFFFFFFu;
        EXPECT_EQ(v, propio & 0xFFFFFFu) << "the server shows another colour at (" << c << ", " << f << ")";
        return v;
    }
    // Pixels other than the background inside the box.
    int tinta(double x0, double y0, double x1, double y1)
    {
        int n = 0;
        for (double y = y0; y <= y1 + 1e-9; y += 0.05)
            for (double x = x0; x <= x1 + 1e-9; x += 0.05) n += px(x, y) != (pal_Color(0) & 0xFFFFFFu);
        return n;
    }
    polidibu_t *pieza(uint32_t j) { return dibujos_poligono(cplano_dibujo(hoja, j), 0); }
    void dibuja()
    {
        ASSERT_TRUE(cplano_dibuja(hoja, pant, contornos, CIERTO, CIERTO, NULL, 0, NULL, formatos, NULL));
        mira();
    }
};

// The large drawing: its plot file's line at y 14 from x 6 to 14; its
// outline's lower edge at y 10, its left edge at x 5.
const double LINEA_X = 10, LINEA_Y = 14, BORDE_X = 10, BORDE_Y = 10;

}   // namespace

TEST_P(HojaEnPantalla, EnteroYSimplificadoTodosYAMano)
{
    const plat_color_t fondo_ = pal_Color(0) & 0xFFFFFFu, contorno = pal_Color(1) & 0xFFFFFFu;
    ASSERT_NE(fondo_, contorno);
    dibuja();
    // in full: the plot file's line, no outline
    EXPECT_GT(tinta(LINEA_X - 0.2, LINEA_Y - 0.1, LINEA_X + 0.2, LINEA_Y + 0.1), 0);
    EXPECT_EQ(px(BORDE_X, BORDE_Y), fondo_);
    EXPECT_EQ(tinta(6, 11, 14, 13), 0);

    // all simplified: the line erased, the outline in its colour; both
    // pieces remember they were in full
    cplano_simplifica_dibujos(hoja, pant, contornos);
    mira();
    EXPECT_EQ(tinta(LINEA_X - 0.2, LINEA_Y - 0.1, LINEA_X + 0.2, LINEA_Y + 0.1), 0);
    EXPECT_EQ(px(BORDE_X, BORDE_Y), contorno);
    EXPECT_EQ(px(5, 12), contorno);
    EXPECT_EQ(pieza(0)->ver_contorno, 1);
    EXPECT_EQ(pieza(0)->contorno_previo, 0);
    EXPECT_EQ(pieza(1)->ver_contorno, 1);

    // all in full again
    cplano_completa_dibujos(hoja, pant, contornos, NULL, 0, NULL);
    mira();
    EXPECT_GT(tinta(LINEA_X - 0.2, LINEA_Y - 0.1, LINEA_X + 0.2, LINEA_Y + 0.1), 0);
    EXPECT_EQ(px(BORDE_X, BORDE_Y), fondo_);
    EXPECT_EQ(pieza(0)->ver_contorno, 0);

    // the large one simplified by hand: shown as its outline, and the "all
    // in full" leaves it so while it redraws nothing else
    ASSERT_TRUE(cplano_conmuta_poligono(hoja, pant, 0, 0, contornos, CIERTO, CIERTO, NULL, 0, formatos, NULL));
    mira();
    EXPECT_EQ(px(BORDE_X, BORDE_Y), contorno);
    EXPECT_EQ(tinta(LINEA_X - 0.2, LINEA_Y - 0.1, LINEA_X + 0.2, LINEA_Y + 0.1), 0);
    EXPECT_EQ(pieza(0)->contorno_previo, 1);
    cplano_completa_dibujos(hoja, pant, contornos, NULL, 0, NULL);
    mira();
    EXPECT_EQ(px(BORDE_X, BORDE_Y), contorno);
    EXPECT_EQ(pieza(0)->ver_contorno, 1);
    // and by hand back in full
    ASSERT_TRUE(cplano_conmuta_poligono(hoja, pant, 0, 0, contornos, CIERTO, CIERTO, NULL, 0, formatos, NULL));
    mira();
    EXPECT_GT(tinta(LINEA_X - 0.2, LINEA_Y - 0.1, LINEA_X + 0.2, LINEA_Y + 0.1), 0);
    EXPECT_EQ(px(BORDE_X, BORDE_Y), fondo_);
    // a piece that is not there
    EXPECT_FALSE(cplano_conmuta_poligono(hoja, pant, 3, 0, contornos, CIERTO, CIERTO, NULL, 0, formatos, NULL));
    EXPECT_FALSE(cplano_conmuta_poligono(hoja, pant, 0, 7, contornos, CIERTO, CIERTO, NULL, 0, formatos, NULL));
}

TEST_P(HojaEnPantalla, ElMarcoDeUnaHojaMarcadaEnElColorDeResalte)
{
    const plat_color_t propio = pal_Color(4) & 0xFFFFFFu, resalte = pal_Color(14) & 0xFFFFFFu;
    ASSERT_NE(propio, resalte);
    dibuja();
    // the border of the sheet, (0, 0) - (42, 29.7): its lower edge at y 0
    EXPECT_EQ(px(30, 0), propio);
    EXPECT_EQ(px(42, 20), propio);
    cplano_resalta_marco(hoja, pant, formatos, NULL);
    mira();
    EXPECT_EQ(hoja->marcado, 1);
    EXPECT_EQ(px(30, 0), resalte);
    EXPECT_EQ(px(42, 20), resalte);
    // again on a marked sheet: nothing
    cplano_resalta_marco(hoja, pant, formatos, NULL);
    mira();
    EXPECT_EQ(px(30, 0), resalte);
    // a marked sheet drawn afresh shows the same colour
    fondo();
    dibuja();
    EXPECT_EQ(px(30, 0), resalte);
    cplano_quita_resalte_marco(hoja, pant, formatos, NULL);
    mira();
    EXPECT_EQ(hoja->marcado, 0);
    EXPECT_EQ(px(30, 0), propio);
    EXPECT_EQ(px(42, 20), propio);
    cplano_quita_resalte_marco(hoja, pant, formatos, NULL);
    mira();
    EXPECT_EQ(px(30, 0), propio);
}

TEST_P(HojaEnPantalla, LaPiezaMasCercanaAlPuntoEsLaQueCambia)
{
    dibuja();
    uint32_t j = 9, k = 9;
    // at the centre of each drawing
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 10, 14, contornos, &j, &k));
    EXPECT_EQ(j, 0u);
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 17, 14, contornos, &j, &k));
    EXPECT_EQ(j, 1u);
    // inside the large one, 1 from its right edge and 1.5 from the small
    // one's left edge: the large one
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 14, 14, contornos, &j, &k));
    EXPECT_EQ(j, 0u);
    // halfway between them, 0.25 from each: the later one does not win from
    // outside it; on its edge it does
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 15.25, 14, contornos, &j, &k));
    EXPECT_EQ(j, 0u);
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 15.5, 14, contornos, &j, &k));
    EXPECT_EQ(j, 1u);
    // in the free area above them, 2 above the large one and 3 above the small one
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 10, 20, contornos, &j, &k));
    EXPECT_EQ(j, 0u);
    // the piece picked at (14, 14) switched: the large one shows its
    // outline, the small one keeps its line
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 14, 14, contornos, &j, &k));
    ASSERT_TRUE(cplano_conmuta_poligono(hoja, pant, k, j, contornos, CIERTO, CIERTO, NULL, 0, formatos, NULL));
    mira();
    EXPECT_EQ(px(BORDE_X, BORDE_Y), pal_Color(1) & 0xFFFFFFu);
    EXPECT_GT(tinta(16.2, 13.9, 17.8, 14.1), 0);
    EXPECT_EQ(pieza(1)->ver_contorno, 0);
    // a sheet seen from elsewhere: the composition's origin moves the point
    hoja->origen_x = 100;
    ASSERT_TRUE(cplano_poligono_en_punto(hoja, 117, 14, contornos, &j, &k));
    EXPECT_EQ(j, 1u);
}

TEST_P(HojaEnPantalla, ElCajetinYLaTablaSeConmutan)
{
    // the title block, 10 x 4 in the lower right of the frame, has no plot
    // file: switched it only changes its flag and the size is drawn again
    dibuja();
    EXPECT_EQ(hoja->caj_simplificado, 1);
    cplano_conmuta_cajetin(hoja, pant, CIERTO, CIERTO, NULL, 0, formatos, NULL);
    EXPECT_EQ(hoja->caj_simplificado, 0);
    cplano_conmuta_cajetin(hoja, pant, CIERTO, CIERTO, NULL, 0, formatos, NULL);
    mira();
    EXPECT_EQ(hoja->caj_simplificado, 1);
    EXPECT_EQ(px(30, 0), pal_Color(4) & 0xFFFFFFu);
    // a sheet without table: the table's switch changes nothing
    cplano_conmuta_tabla(hoja, pant, CIERTO, CIERTO, NULL, 0, NULL, formatos, NULL);
    EXPECT_EQ(hoja->tabla_simplificada, 1);
    EXPECT_EQ(hoja->tabla_fija, 1);

    // A drawing bringing 3 rows of 5 makes a table at the upper right of
    // the frame; simplified it is its outline in colour 4 over the
    // background, and the "all in full" leaves it so while the user fixed it.
    tablarray_t *tablas = tablarray_crea();
    {
        FILE *f = tmpfile();
        const std::string texto = "10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\nCAB.FPL\t\nSEP.FPL\t\nCIE.FPL\t\nPIE.FPL\t\n";
        fwrite(texto.data(), 1, texto.size(), f);
        rewind(f);
        ctxt_t t;
        ctxt_abre(&t, f, "DIBUJOS.LST");
        ASSERT_TRUE(tablarray_anyade(tablas, 1, &t)) << t.error;
        ctxt_cierra(&t);
        fclose(f);
    }
    // on a sheet of its own (its free zones in its history)
    cplano_t *t = cplano_crea(0, 1, cajetin, formatos, NULL, &contador, dir.c_str());
    ASSERT_NE(t, nullptr);
    dibujos_t *d = dibujos_crea_en_familia(0, 2);
    d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    polidibu_t *pz = polidibu_crea();
    interior_pon_fichero(pz->interior, PEQUE, 0, 0);
    datotabl_t *dt = datotabl_crea();
    dt->indice_tabla = 0;
    dt->num_filas_tabla = 3;
    dt->altura_filas = 5.0;
    arr_AnyadirULong(dt->indices_cabecera, 0);
    arr_AnyadirULong(dt->indices_pie, 0);
    arr_AnyadirPuntero(pz->datos_tabla, dt);
    arr_AnyadirPuntero(d->poligonos, pz);
    ASSERT_TRUE(cplano_mete_dibujo(t, d, contornos, tablas, formatos, NULL, &contador, dir.c_str()));
    ASSERT_NE(t->tabla, nullptr);
    array_t *contorno = NULL;
    tablas_contorno(t->tabla, &contorno);
    double x0, y0, x1, y1;
    polig_limites(contorno, &x0, &y0, &x1, &y1);
    arr_Destruir(contorno);
    EXPECT_NEAR(x1, 41.5, 1e-6);   // against the frame's right edge
    EXPECT_NEAR(y1, 29.2, 1e-6);   // and its top
    t->tabla_simplificada = 0;
    t->tabla_fija = 0;
    fondo();
    cplano_conmuta_tabla(t, pant, CIERTO, CIERTO, NULL, 0, tablas, formatos, NULL);
    mira();
    EXPECT_EQ(t->tabla_simplificada, 1);
    EXPECT_EQ(t->tabla_fija, 1);
    EXPECT_EQ(px((x0 + x1) / 2, y0), pal_Color(4) & 0xFFFFFFu);   // its lower edge
    EXPECT_EQ(px(x0, (y0 + y1) / 2), pal_Color(4) & 0xFFFFFFu);   // its left edge
    EXPECT_EQ(tinta(x0 + 0.3, y0 + 0.3, x1 - 0.3, y1 - 0.3), 0);
    cplano_completa_dibujos(t, pant, contornos, NULL, 0, tablas);
    EXPECT_EQ(t->tabla_simplificada, 1);
    // switched back: both flags clear, the outline gone
    cplano_conmuta_tabla(t, pant, CIERTO, CIERTO, NULL, 0, tablas, formatos, NULL);
    mira();
    EXPECT_EQ(t->tabla_simplificada, 0);
    EXPECT_EQ(t->tabla_fija, 0);
    // "all simplified" takes it to its outline again, not fixed by the user,
    // and "all in full" brings it back
    cplano_simplifica_dibujos(t, pant, contornos);
    mira();
    EXPECT_EQ(t->tabla_simplificada, 1);
    EXPECT_EQ(t->tabla_fija, 0);
    EXPECT_EQ(px((x0 + x1) / 2, y0), pal_Color(4) & 0xFFFFFFu);
    cplano_completa_dibujos(t, pant, contornos, NULL, 0, tablas);
    EXPECT_EQ(t->tabla_simplificada, 0);
    EXPECT_EQ(t->tabla_fija, 1);
    cplano_borra_historico(t);
    cplano_destruye(&t);
    tablarray_libera(&tablas);
}

TEST_P(HojaEnPantalla, LaVistaDeContornosYLosRotulos)
{
    const plat_color_t fondo_ = pal_Color(0) & 0xFFFFFFu;
    // both in full: the outline view draws their outlines, not their plot
    // files, and the sheet's border
    cplano_dibuja_contornos(hoja, pant, FALSO, contornos, CIERTO, CIERTO, formatos, NULL);
    mira();
    EXPECT_EQ(px(BORDE_X, BORDE_Y), pal_Color(1) & 0xFFFFFFu);
    EXPECT_EQ(px(17, 13), pal_Color(1) & 0xFFFFFFu);   // the small one's lower edge
    EXPECT_EQ(tinta(LINEA_X - 0.2, LINEA_Y - 0.1, LINEA_X + 0.2, LINEA_Y + 0.1), 0);
    EXPECT_EQ(px(30, 0), pal_Color(4) & 0xFFFFFFu);
    // erased: all of it in the background colour
    cplano_dibuja_contornos(hoja, pant, CIERTO, contornos, CIERTO, CIERTO, formatos, NULL);
    mira();
    EXPECT_EQ(px(BORDE_X, BORDE_Y), fondo_);
    EXPECT_EQ(px(17, 13), fondo_);
    EXPECT_EQ(px(30, 0), fondo_);
    // the large one's label fitted into its outline, drawn in colour 4
    polidibu_t *g = pieza(0);
    contorno_pon_nombre(g->contorno, "PLANTA");
    array_t *rect = prueba_rectangulo(0, 0, 10, 8);
    contorno_ajusta(g->contorno, rect);
    arr_Destruir(rect);
    ASSERT_GT(g->contorno->altura, 0.0);
    cplano_dibuja_rotulos(hoja, pant);
    mira();
    int tinta4 = 0, otra = 0;
    for (double y = 10.2; y < 17.8; y += 0.05)
        for (double x = 5.2; x < 14.8; x += 0.05) {
            const plat_color_t c = px(x, y);
            tinta4 += c == (pal_Color(4) & 0xFFFFFFu);
            otra += c != fondo_ && c != (pal_Color(4) & 0xFFFFFFu);
        }
    EXPECT_GT(tinta4, 0);
    EXPECT_EQ(otra, 0);
    EXPECT_EQ(tinta(15.6, 13.1, 18.4, 14.9), 0);   // the small one has no label
}

INSTANTIATE_TEST_SUITE_P(Ventanas, HojaEnPantalla, ::testing::Values("headless", "x11"));
