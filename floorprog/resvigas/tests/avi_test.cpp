// Tests of the beam alignments on the test job (group 2: P1-A-P2, P2-D-P3,
// P3-B-P4, P4-P1, A-C-B, C-D, meeting at columns and at beams): the
// rebuild from scratch and the update, a highlight drawn twice leaving the
// screen as it was, the renumbering swapping alignments with their
// label-table entries (from a stale number too), joining P1-A-P2 and
// P2-D-P3 at P2 and dividing them there again, the refusals (a foundation
// beam with another, an end of the alignment, a support inside a beam),
// and the test of a junction changing nothing on the floor.
#include "avi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aliviga.h"
#include "omaj.h"
#include "ovt.h"
#include "apoyo.h"
#include "avibord.h"
#include "avimod.h"
#include "bucledlg.h"
#include "cursores.h"
#include "menutext.h"
#include "raton.h"
#include "entestad.h"
#include "tableta.h"
#include "desrot.h"
#include "dibujo.h"
#include "prueba_unidad.h"
#include "escalas.h"
#include "vplpanta.h"
#include "prueba_pantalla_planta.h"
#include "selport.h"
#include "servplan.h"
#include "velkmsg.h"
#include "prueba_revision_vigas.h"

namespace {

// The option dialog cancelled, with the floor's exchange state and its
// alignments' coherence as the dialog found them.
int16_t s_estado_en_dialogo = -1;
uint32_t s_alineaciones_en_dialogo = 0;
int16_t cancela(qdlog d, qevt)
{
    s_estado_en_dialogo = ovt_estado(ope_GrupoActual);
    s_alineaciones_en_dialogo = ope_GrupoActual->alivigas != NULL ? arr_GetNumElementos(ope_GrupoActual->alivigas) : 0;
    dlg_SetFuncDlog(d, cajas_respondida);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    return 1;
}

int16_t acepta(qdlog, qevt)
{
    dlg_TerminaDlog(1);
    return 1;
}


TEST_F(Alineaciones, ReconstruirYActualizar)
{
    ASSERT_NE(pl_alivigas(ope_GrupoActual), nullptr);
    const uint32_t n = cuantas();
    EXPECT_GE(n, 5u);
    EXPECT_EQ(coherentes(), "");
    EXPECT_EQ(pl_rehacer_alivigas(ope_GrupoActual), 0);
    // an update keeps them
    avi_rehacer_alineaciones(ope_GrupoActual, 0);
    EXPECT_EQ(cuantas(), n);
    EXPECT_EQ(coherentes(), "");
    EXPECT_EQ(desrot_num_porticos(&vdefObra, grupo()), n);   // one label entry a frame
}

TEST_F(Alineaciones, UnResaltadoDibujadoDosVecesDejaLaPantallaComoEstaba)
{
    punto_t o{-1, -1}, e{7, 6};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    aliviga_t *al = de(4.5, 2.5);
    pantalla_planta_blanco();
    EXPECT_EQ(pantalla_planta_tinta(3.5, 2, 5.5, 3), 0);
    avi_dibuja(al, ope_GrupoActual);
    EXPECT_GT(pantalla_planta_tinta(3.5, 2, 5.5, 3), 0);
    avi_dibuja(al, ope_GrupoActual);
    EXPECT_EQ(pantalla_planta_tinta(3.5, 2, 5.5, 3), 0);
}

// An alignment with calculated data shows each beam's data origin and its
// sections (bars of 1 m and 0.5 m from the origin), and under DIB_EXT_ALI
// its two data ends; drawn twice, nothing is left.
TEST_F(Alineaciones, ResaltadoMarcaSeccionesYExtremosDeDatos)
{
    EntornoPrueba entorno("DIB_EXT_ALI", "1");
    aliviga_t *al = de(4.5, 2.5);
    const uint16_t n = alvi_num_vigas(al);
    ASSERT_GE(n, 1);
    const uint16_t mms[] = {1000, 500};
    for (uint16_t i = 0; i < n; i++) alvi_asigna_datos_viga(i, i == 0 ? 2 : 0, mms, NULL, al);
    al->orgs[0] = punto_t{0.5, 4.0};   // away from every beam
    al->senos[0] = 0.0f, al->cosenos[0] = 1.0f;
    al->origen_ext = punto_t{3.0, 4.6};
    al->extremo_ext = punto_t{3.0, 4.0};
    EXPECT_EQ(alvi_mm_seccion(1, 0, al), 1000);
    EXPECT_EQ(alvi_mm_seccion(2, 0, al), 1500);
    EXPECT_EQ(alvi_mm_seccion(3, 0, al), 0);
    struct marca_t {
        double x, y;
        const char *que;
    } marcas[] = {{0.5, 4.0, "origen"}, {1.5, 4.0, "seccion 1"}, {2.0, 4.0, "seccion 2"},
                  {3.0, 4.6, "extremo 1"}, {3.0, 4.0, "extremo 2"}};
    auto tinta = [](const marca_t &m) { return pantalla_planta_tinta(m.x - 0.04, m.y - 0.04, m.x + 0.04, m.y + 0.04); };
    pantalla_planta_blanco();
    for (const marca_t &m : marcas) ASSERT_EQ(tinta(m), 0) << m.que;
    avi_dibuja(al, ope_GrupoActual);
    for (const marca_t &m : marcas) EXPECT_GT(tinta(m), 0) << m.que;
    EXPECT_EQ(pantalla_planta_tinta(1.1, 3.9, 1.3, 4.1), 0) << "between the sections";
    avi_dibuja(al, ope_GrupoActual);
    for (const marca_t &m : marcas) EXPECT_EQ(tinta(m), 0) << m.que;
    alvi_libera_datos(al);
    avi_dibuja(al, ope_GrupoActual);   // without data: no markers
    EXPECT_EQ(tinta(marcas[1]), 0);
    avi_dibuja(al, ope_GrupoActual);
}

TEST_F(Alineaciones, NumerarIntercambiaAlineacionesYSusRotulos)
{
    const uint32_t n = cuantas();
    ASSERT_GE(n, 3u);
    obra_t *obra = &vdefObra;
    // the frames' label entries told apart by their span counts
    for (uint16_t p = 0; p < n; p++) desrot_asigna_num_tramos(obra, grupo(), p, (uint16_t)(p + 1));
    auto tramos = [&](uint16_t p) { return desrot_de_grupo(obra, grupo())->portico[p].numTramos; };
    aliviga_t *cd = de(4.5, 2.5);
    const int k = numero(cd);
    ASSERT_GT(k, 1);
    aliviga_t *primera = (aliviga_t *)arr_GetPuntero(pl_alivigas(ope_GrupoActual), 0);
    unre_antes_de_accion(ope_GrupoActual, UNRECE_PLANTA, "#40#");
    unre_despues_de_accion(ope_GrupoActual, UNRECE_PLANTA, "#40#");
    ASSERT_TRUE(unre_posible_UNDO());
    // a stale number from an earlier run on a floor with more alignments starts at 1
    vdefNAli = (int16_t)(n + 3);
    qdlog d = avi_prepara_dialogo_numero();
    ASSERT_NE(d, nullptr);
    dlg_SetFuncDlog(d, acepta);
    ASSERT_TRUE(avi_pide_numero_alineacion(pl_alivigas(ope_GrupoActual), NULL));
    EXPECT_EQ(vdefNAli, 1);
    *avi_ref_seleccion() = primera;
    EXPECT_TRUE(avi_asigna_numero(cd, ope_GrupoActual));
    EXPECT_EQ(numero(cd), 1);
    EXPECT_EQ(numero(primera), k);
    EXPECT_EQ(tramos(0), k);   // the entries went with their alignments
    EXPECT_EQ(tramos((uint16_t)(k - 1)), 1);
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_EQ(vdefNAli, 2);
    // picking the one that already has the number only advances it
    aliviga_t *segunda = (aliviga_t *)arr_GetPuntero(pl_alivigas(ope_GrupoActual), 1);
    const uint16_t suyos = tramos(1);
    EXPECT_TRUE(avi_asigna_numero(segunda, ope_GrupoActual));
    EXPECT_EQ(numero(segunda), 2);
    EXPECT_EQ(tramos(1), suyos);
    EXPECT_EQ(vdefNAli, 3);
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    EXPECT_EQ(coherentes(), "");
    *avi_ref_seleccion() = NULL;
}

// P1-A-P2 and P2-D-P3 meet at the column P2: joined, the first picked keeps
// its number, the second's goes and the later ones move down with their
// label entries; divided at P2 again, the new one comes last.
TEST_F(Alineaciones, UnirYDividirEnUnPilar)
{
    aliviga_t *ab = de(1.5, 0), *pd = de(6, 1.5);
    ASSERT_NE(ab, pd);
    const uint32_t n = cuantas();
    const int nAb = numero(ab), nPd = numero(pd);
    aliviga_t *O = NULL, *E = NULL;
    BOOL o = FALSO, e = FALSO;
    ASSERT_TRUE(avi_se_pueden_unir(&O, &E, &o, &e, ab, pd, ope_GrupoActual));
    EXPECT_EQ(O, ab);   // ab forward, then pd forward: ab's end at P2 meets pd's origin
    EXPECT_EQ(E, pd);
    EXPECT_TRUE(o);
    EXPECT_TRUE(e);
    const std::vector<uint8_t> antes = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_TRUE(avi_se_pueden_unir(NULL, NULL, NULL, NULL, ab, pd, ope_GrupoActual));
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), antes) << "the test changes nothing";
    // not meeting: C-D and P3-B-P4
    EXPECT_FALSE(avi_se_pueden_unir(NULL, NULL, NULL, NULL, de(4.5, 2.5), de(4.5, 5), ope_GrupoActual));
    EXPECT_EQ(avi_unir(de(4.5, 2.5), de(4.5, 5), ope_GrupoActual), 0);

    ASSERT_EQ(avi_unir(ab, pd, ope_GrupoActual), 1);
    arr_BorrarPuntero(pl_alivigas(ope_GrupoActual), (uint32_t)(nPd - 1));
    EXPECT_EQ(cuantas(), n - 1);
    EXPECT_EQ(de(6, 1.5), ab);
    EXPECT_EQ(de(1.5, 0), ab);
    EXPECT_EQ(numero(ab), nAb < nPd ? nAb : nAb - 1);
    ASSERT_EQ(arr_GetNumElementos(alvi_vigas(ab)), 2u);
    EXPECT_EQ(alvi_viga(0, ab, ope_GrupoActual), viga_en(1.5, 0));
    EXPECT_EQ(alvi_viga(1, ab, ope_GrupoActual), viga_en(6, 1.5));
    EXPECT_EQ(coherentes(), "");

    // divided at P2 (the end of the first beam): the second beam goes to a new last one
    const punto_t p2{6, 0};
    apoyo_t *ap = NULL, *apO = NULL;
    viga_t *viO = NULL;
    EXPECT_TRUE(avi_apoyo_division(&ap, &apO, &viO, &p2, viga_en(1.5, 0), ope_GrupoActual));
    // refused at the alignment's free end P1, and inside P1-A-P2 at A
    const punto_t p1{0, 0}, a{3, 0};
    EXPECT_FALSE(avi_apoyo_division(&ap, &apO, &viO, &p1, viga_en(1.5, 0), ope_GrupoActual));
    EXPECT_FALSE(avi_apoyo_division(&ap, &apO, &viO, &a, viga_en(1.5, 0), ope_GrupoActual));
    EXPECT_EQ(avi_dividir(&a, viga_en(1.5, 0), ope_GrupoActual), nullptr);
    aliviga_t *nueva = avi_dividir(&p2, viga_en(1.5, 0), ope_GrupoActual);
    ASSERT_NE(nueva, nullptr);
    arr_AnyadirPuntero(pl_alivigas(ope_GrupoActual), nueva);
    EXPECT_EQ(de(6, 1.5), nueva);
    EXPECT_EQ(de(1.5, 0), ab);
    EXPECT_EQ(numero(nueva), (int)n);
    EXPECT_FALSE(alvi_tiene_datos(nueva));
    EXPECT_EQ(coherentes(), "");
}

// The divide option driven by pointer events: over the joined P1-A-P2 and
// P2-D-P3 near P2 the scissors stand on P2 (pixel cursor), drawn in
// exclusive-or over the highlight inside their 22 x 43 box; a redraw of
// the option's highlights takes them and the highlight off and on again;
// leaving the drawing zone takes them away, and the screen is as it was.
TEST_F(Alineaciones, DividirMuestraLasTijerasEnElApoyo)
{
    aliviga_t *ab = de(1.5, 0), *pd = de(6, 1.5);
    const int nPd = numero(pd);
    ASSERT_EQ(avi_unir(ab, pd, ope_GrupoActual), 1);
    arr_BorrarPuntero(pl_alivigas(ope_GrupoActual), (uint32_t)(nPd - 1));
    td_modo_raton();
    ente_shell_t sh = {};   // the pointer read as the main loop reads it
    sh.zona_pulsacion = [] { return (int16_t)menu_zona_pulsacion(); };
    sh.punto_pulsacion = [](punto_t *p) { *p = *menu_punto_pulsacion(); };
    ente_registra(&sh);
    auto raton = [](uint32_t msg, int px, int py) {
        rat_Mensaje(msg, 0, (plat_lparam_t)(((uint32_t)py << 16) | (uint32_t)px));
        cur_LeePuntero();
        menu_lee_pulsacion(1);
        return avi_opcion_dividir(cur_BotonPuntero(), 21, ope_GrupoActual);
    };
    auto pixel = [](double x, double y) {
        esc_PuntoAPixels(&x, &y);
        return std::pair<int, int>{(int)std::lround(x), d_YSIZE() - 1 - (int)std::lround(y)};
    };
    // the pixels of the plan's window (the prompt lines apart), row by row
    const auto [x0, y1] = pixel(-1, -1);
    const auto [x1, y0] = pixel(7, 6);
    auto captura = [&] {
        std::vector<plat_color_t> v;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = std::max(y0, 0); y <= std::min(y1, d_YSIZE() - 1); y++)
            for (int x = std::max(x0, 0); x <= std::min(x1, d_XSIZE() - 1); x++)
                v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        return v;
    };
    auto fila_col = [&](size_t k) {
        const int ancho = std::min(x1, d_XSIZE() - 1) - std::max(x0, 0) + 1;
        return std::pair<int, int>{std::max(x0, 0) + (int)(k % (size_t)ancho), std::max(y0, 0) + (int)(k / (size_t)ancho)};
    };
    pantalla_planta_blanco();
    const std::vector<plat_color_t> blanco = captura();
    const auto [cx, cy] = pixel(6.2, 0.1);
    EXPECT_EQ(raton(PLAT_WM_MOUSEMOVE, cx, cy), 0);   // the command starts
    EXPECT_EQ(raton(PLAT_WM_MOUSEMOVE, cx, cy), 0);
    ASSERT_NE(avi_punto_division(), nullptr);
    EXPECT_NEAR(avi_punto_division()->x, 6, 0.2);
    EXPECT_NEAR(avi_punto_division()->y, 0, 0.2);
    EXPECT_EQ(cur_Actual(), CUR_PIXEL);
    EXPECT_EQ(*avi_ref_capturada(), ab);
    const std::vector<plat_color_t> con = captura();
    // the scissors alone: what toggling them changes
    avi_conmuta_tijeras();
    const std::vector<plat_color_t> sin = captura();
    const auto [px, py] = pixel(avi_punto_division()->x, avi_punto_division()->y);
    int distintos = 0, fuera = 0;
    for (size_t k = 0; k < con.size(); k++) {
        if (con[k] == sin[k]) continue;
        distintos++;
        const auto [x, y] = fila_col(k);
        if (std::abs(x - px) > 11 || std::abs(y - py) > 22) fuera++;
    }
    EXPECT_GT(distintos, 60) << "the scissors drawn";
    EXPECT_EQ(fuera, 0) << "inside their box, centred on the support";
    avi_conmuta_tijeras();
    EXPECT_EQ(captura(), con);
    // the option's redraw: highlight and scissors off, then on again
    avi_redibuja_opcion(NULL, ope_GrupoActual);
    EXPECT_EQ(captura(), blanco);
    avi_redibuja_opcion(NULL, ope_GrupoActual);
    EXPECT_EQ(captura(), con);
    // out of the drawing zone: nothing left
    raton(PLAT_WM_MOUSEMOVE, d_MENUX() + d_MENUXSIZE() / 2, d_MENUY() + d_MENUYSIZE() / 2);
    EXPECT_EQ(avi_punto_division(), nullptr);
    EXPECT_EQ(cur_Actual(), CUR_CRUZ);
    EXPECT_EQ(captura(), blanco);
    // back over P2 and the option ended: the scissors go with it
    raton(PLAT_WM_MOUSEMOVE, cx, cy);
    ASSERT_NE(avi_punto_division(), nullptr);
    EXPECT_EQ(avi_opcion_dividir('0', -1, ope_GrupoActual), -1);
    EXPECT_EQ(avi_punto_division(), nullptr);
    EXPECT_EQ(captura(), blanco);
    ente_reinicia();
}

TEST_F(Alineaciones, UnaDeCimentacionNoSeUneConOtraQueNoLoEs)
{
    aliviga_t *ab = de(1.5, 0), *pd = de(6, 1.5);
    vi_seccion(viga_en(6, 1.5))->tipoViga = VCIMENTACION;
    EXPECT_FALSE(avi_se_pueden_unir(NULL, NULL, NULL, NULL, ab, pd, ope_GrupoActual));
    EXPECT_EQ(avi_unir(ab, pd, ope_GrupoActual), 0);
    vi_seccion(viga_en(6, 1.5))->tipoViga = VPLANA;
}

// Picked alignments keep the list in number order whatever the order of
// the picks; a second pick takes one out.
TEST_F(Alineaciones, LaListaDeElegidasVaEnOrdenDeNumero)
{
    ASSERT_GE(cuantas(), 4u);
    auto al = [](uint32_t n) { return (aliviga_t *)arr_GetPuntero(pl_alivigas(ope_GrupoActual), n - 1); };
    array_t *lista = arr_CrearPunteros();
    for (uint32_t n : {3u, 1u, 4u, 2u}) avi_alterna_en_lista(al(n), lista, ope_GrupoActual);
    ASSERT_EQ(arr_GetNumElementos(lista), 4u);
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(arr_GetPuntero(lista, i), al(i + 1));
    avi_alterna_en_lista(al(2), lista, ope_GrupoActual);
    ASSERT_EQ(arr_GetNumElementos(lista), 3u);
    EXPECT_EQ(arr_GetPuntero(lista, 1), al(3));
    arr_DestruirPunteros(lista, NULL);
}

// Registered at start, the beam sheets' frame selection lights an
// alignment through avi, and the sections drawing's edge slot draws the
// floor's beam edges.
TEST_F(Alineaciones, LasHojasYElDibujoDeSeccionesLasUsan)
{
    const selport_servicios_t hojas = *selport_servicios();
    const sp_servicios_t planos = *sp_servicios();
    avi_registra_en_hojas();
    ASSERT_NE(selport_servicios()->alvi_marca_alineacion, nullptr);
    ASSERT_NE(sp_servicios()->muestra_filos, nullptr);
    punto_t o{-1, -1}, e{7, 6};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    pantalla_planta_blanco();
    selport_servicios()->alvi_marca_alineacion(de(4.5, 2.5), ope_GrupoActual);
    EXPECT_GT(pantalla_planta_tinta(3.5, 2, 5.5, 3), 0);
    selport_servicios()->alvi_marca_alineacion(de(4.5, 2.5), ope_GrupoActual);
    EXPECT_EQ(pantalla_planta_tinta(3.5, 2, 5.5, 3), 0);
    pantalla_planta_blanco();
    sp_servicios()->muestra_filos(ope_GrupoActual);
    EXPECT_GT(pantalla_planta_tinta(1, 0.1, 2, 0.2), 0) << "the edge of P1-A-P2";
    selport_registra_servicios(&hojas);
    sp_registra_servicios(&planos);
}

// The edges: four points a run; P1-A-P2 (two pieces, one beam) gives one
// run along y = -0.15 and y = 0.15 from column to column; C-D widened no
// longer continues anything and keeps its own run.
TEST_F(Alineaciones, LosBordesDeLasVigas)
{
    lista_t *b = avi_bordes_vigas(ope_GrupoActual);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(l_longitud(b) % 4, 0);
    EXPECT_GE(l_longitud(b), 4 * 6);
    int abajo = 0;
    std::vector<punto_t> pts;
    for (nodo_lista_t *n = l_primero(b); n != NULL; n = l_siguiente(n, b)) pts.push_back(*(punto_t *)l_dato(n));
    for (size_t i = 0; i + 3 < pts.size(); i += 4) {
        // the two edges of a run are parallel and as long as each other
        const double l1 = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        const double l2 = std::hypot(pts[i + 3].x - pts[i + 2].x, pts[i + 3].y - pts[i + 2].y);
        EXPECT_GT(l1, 0.5);
        EXPECT_NEAR(l1, l2, 0.35);
        if (std::fabs(pts[i].y - pts[i + 1].y) < 1e-6 && std::fabs(std::fabs(pts[i].y) - 0.15) < 1e-6 &&
            std::fabs(pts[i + 2].y + pts[i].y) < 1e-6)
            abajo++;
    }
    EXPECT_EQ(abajo, 1) << "P1-A-P2's run";
    l_liberar(b);
    // a floor without alignments gets them first
    pl_asigna_rehacer_alivigas(ope_GrupoActual, 1);
    b = avi_bordes_vigas(ope_GrupoActual);
    EXPECT_EQ(l_longitud(b) % 4, 0);
    EXPECT_EQ(pl_rehacer_alivigas(ope_GrupoActual), 0);
    l_liberar(b);
    // drawn where the beams are (model points turned into pixels), over
    // the beams drawn first
    pantalla_planta_blanco();
    dv_dibuja_vigas(pl_vigas(ope_GrupoActual), 2, 1, ope_GrupoActual);
    const int soloVigas = pantalla_planta_tinta(-1, -1, 7, 6);
    pantalla_planta_blanco();
    avi_dibuja_bordes_vigas(ope_GrupoActual);   // drawn and freed
    EXPECT_NE(pantalla_planta_tinta(-1, -1, 7, 6), soloVigas);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, -0.9, -0.9), 0) << "edges drawn at model coordinates taken as pixels";
}

}   // namespace

namespace {

// The runs along a line of the floor: the x or y ranges of the runs whose
// four points lie within 0.4 of x = c (along y) or y = c (along x), their
// edges parallel to it and on its two sides.
std::vector<std::pair<double, double>> tramos_en_linea(bool enX, double c, double desde, double hasta)
{
    lista_t *b = avi_bordes_vigas(ope_GrupoActual);
    EXPECT_EQ(l_longitud(b) % 4, 0);
    std::vector<punto_t> p;
    for (nodo_lista_t *n = l_primero(b); n != NULL; n = l_siguiente(n, b)) p.push_back(*(punto_t *)l_dato(n));
    l_liberar(b);
    auto a = [enX](const punto_t &q) { return enX ? q.x : q.y; };   // across the line
    auto l = [enX](const punto_t &q) { return enX ? q.y : q.x; };   // along it
    std::vector<std::pair<double, double>> r;
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        bool en = true;
        for (size_t k = i; k < i + 4; k++) en = en && std::fabs(a(p[k]) - c) < 0.4 && l(p[k]) > desde && l(p[k]) < hasta;
        if (!en) continue;
        EXPECT_NEAR(a(p[i]), a(p[i + 1]), 1e-9);
        EXPECT_NEAR(a(p[i + 2]), a(p[i + 3]), 1e-9);
        EXPECT_LT((a(p[i]) - c) * (a(p[i + 2]) - c), 0) << "the two sides of the line";
        r.push_back({std::min(l(p[i]), l(p[i + 1])), std::max(l(p[i]), l(p[i + 1]))});
    }
    std::sort(r.begin(), r.end());
    return r;
}

// P1-A-P2 joined with P2-D-P3 turns at P2: the alignment gives a run on
// each side of the bend, none across it.
TEST_F(Alineaciones, UnQuiebroEmpiezaOtroTramo)
{
    aliviga_t *ab = de(1.5, 0), *pd = de(6, 1.5);
    const int nPd = numero(pd);
    ASSERT_EQ(avi_unir(ab, pd, ope_GrupoActual), 1);
    arr_BorrarPuntero(pl_alivigas(ope_GrupoActual), (uint32_t)(nPd - 1));
    ASSERT_EQ(arr_GetNumElementos(alvi_vigas(ab)), 2u);
    const std::vector<std::pair<double, double>> y0 = tramos_en_linea(false, 0, -0.5, 6.5);
    const std::vector<std::pair<double, double>> x6 = tramos_en_linea(true, 6, -0.5, 5.5);
    ASSERT_EQ(y0.size(), 1u);
    ASSERT_EQ(x6.size(), 1u);
    EXPECT_GT(y0[0].second - y0[0].first, 5);   // from P1 to P2
    EXPECT_GT(x6[0].second - x6[0].first, 4);   // from P2 to P3
}

// Beams outside the alignments chain into runs alike: P1-A-P2 and a beam
// entered on from P1 along the same line, both made non-reinforceable,
// leave the alignments and give one run; the floor's alignments and label
// entries stay as they were.
TEST_F(Alineaciones, VigasFueraDeAlineacionesFormanSusTramos)
{
    entra_viga(0, 0, -0.8, 0);
    std::vector<viga_t *> vigas = {viga_en(1.5, 0), viga_en(-0.5, 0)};
    ASSERT_NE(vigas[0], vigas[1]);
    for (viga_t *vi : vigas) vi_seccion(vi)->tipoViga = VTIPO_6;
    avi_rehacer_alineaciones(ope_GrupoActual, 1);   // they leave the alignments
    for (viga_t *vi : vigas) ASSERT_EQ(vi_aliviga(vi), nullptr);
    const uint32_t antes = cuantas();
    const uint32_t rotulos = desrot_num_porticos(&vdefObra, grupo());
    const std::vector<std::pair<double, double>> y0 = tramos_en_linea(false, 0, -1, 6.5);
    ASSERT_EQ(y0.size(), 1u);
    EXPECT_GT(y0[0].second - y0[0].first, 6.5);   // from the new end to P2
    for (viga_t *vi : vigas) EXPECT_EQ(vi_aliviga(vi), nullptr);   // the walk's alignments are gone
    EXPECT_EQ(cuantas(), antes);
    EXPECT_EQ(desrot_num_porticos(&vdefObra, grupo()), rotulos);
    EXPECT_EQ(coherentes(), "");
}

}   // namespace

// The alignments go to their work file when the user leaves the row for
// one that does not work on them, and come back when the row (or the
// reinforcement modification) is entered again; the floor mode's menu
// keeps counting them while they are out.
TEST_F(Alineaciones, AlDejarLaFilaLasAlineacionesVanASuFicheroYVuelvenAlEntrar)
{
    struct fila_t {
        int16_t fila;
        BOOL guarda;
    } filas[] = {{21, CIERTO}, {106, CIERTO}, {107, CIERTO}, {111, CIERTO},
                 {0, FALSO},   {20, FALSO},   {104, FALSO},  {109, FALSO}, {121, FALSO}};
    for (const fila_t &f : filas) EXPECT_EQ(avi_fila_con_alineaciones(f.fila), f.guarda) << f.fila;

    carpeta_de_trabajo();
    planta_uni_t *pl = ope_GrupoActual;
    const uint32_t n = cuantas();
    avi_reinicia();
    // The environment ends the row with no row of alignments next.
    EXPECT_EQ(avi_opciones_alineaciones('0', -1, pl), -1);
    EXPECT_EQ(ovt_estado(pl), OVT_ALIVIGAS_FUERA);
    EXPECT_EQ(pl->alivigas, nullptr);
    EXPECT_EQ(ovt_num_alivigas(pl), n);
    // Entering the row brings them back for its dialog; cancelling it ends
    // the row, and they go out again.
    di_PonObservador(cancela, nullptr);
    EXPECT_EQ(avi_opciones_alineaciones('0', 21, pl), -1);
    di_PonObservador(cajas_responde, nullptr);
    EXPECT_EQ(s_estado_en_dialogo, OVT_VIGUETAS_FUERA);
    EXPECT_EQ(s_alineaciones_en_dialogo, n);
    EXPECT_EQ(ovt_estado(pl), OVT_ALIVIGAS_FUERA);
    // Back through the reinforcement modification's pointer.
    omaj_marca_cursor(NULL, pl);
    EXPECT_EQ(ovt_estado(pl), OVT_VIGUETAS_FUERA);
    EXPECT_EQ(coherentes(), "");
    ovt_recupera(pl);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
}
