// Tests of deleting beam pieces: the beam that disappears or splits, the
// panel kept of two by their kinds, a panel that loses its border.
#include "bv.h"

#include "abacos.h"
#include "bidir.h"

#include <vector>

#include "cadena.h"
#include "cap.h"
#include "entestad.h"
#include "escalas.h"
#include "mominpa.h"
#include "recintos.h"
#include "mpa.h"
#include "mv2.h"
#include "progvar.h"
#include "textuni.h"
#include "velkmsg.h"
#include "panyo.h"
#include "prueba_floorprog.h"
#include "prueba_vigas.h"
#include "trozovig.h"
#include "undoredo.h"
#include "vigincl.h"
#include "zonas.h"

namespace {

class Borrado : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        prueba_fp_reinicia();
        d_DefineTamanyo(1024, 768);
        d_DefineZonas(0, nullptr);
        esc_Inicializa();
    }
    void TearDown() override
    {
        mv2_rehace_panyos_pendientes(pl_);
        esc_Reinicia();
        PruebaVigas::TearDown();
    }
    void contornos()
    {
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            enc_calcula_encuentro(vi_apoyo_origen(vi), NULL, 2, pl_->vigas, 0, pl_);
            enc_calcula_encuentro(vi_apoyo_extremo(vi), NULL, 2, pl_->vigas, 1, pl_);
        }
    }
    // A beam along y at x from 0 to 4 in n pieces.
    viga_t *vertical(double x, int n)
    {
        std::vector<apoyo_t *> a;
        for (int i = 0; i <= n; i++) a.push_back(apoyo(APO_NADA, x, 4.0 * i / n));
        if (n == 1) return viga(VPLANA, 0.3, {a[0], a[1]});
        return viga(VPLANA, 0.3, {a[0], a[1], a[2], a[3], a[4], a[5]});
    }
    // Two panels side by side, closed by beams: the middle beam from (0, 0)
    // up to (0, alto) in n pieces, the frame's sides at x = -2 and 2 and its
    // bottom and top beams at y = 0 and 4 (each split at x = 0), so that the
    // middle beam's pieces below y = 4 border both panels and any above it
    // have free sides.
    struct marco_t {
        viga_t *izq, *medio, *der;
    };
    marco_t marco(int32_t tipo1, int32_t tipo2, int n = 1, double alto = 4.0)
    {
        apoyo_t *A = apoyo(APO_VIGA, -2, 0), *B = apoyo(APO_VIGA, 0, 0), *C = apoyo(APO_VIGA, 2, 0);
        apoyo_t *D = apoyo(APO_VIGA, -2, 4), *F = apoyo(APO_VIGA, 2, 4);
        std::vector<apoyo_t *> m{B};
        apoyo_t *E = NULL;
        for (int i = 1; i <= n; i++) {
            const double y = alto * i / n;
            apoyo_t *a = apoyo(i == n ? APO_NADA : APO_VIGA, 0, y);
            if (std::fabs(y - 4.0) < 1e-9) E = a;
            m.push_back(a);
        }
        if (E == NULL) E = m.back();
        marco_t r;
        r.izq = viga(VPLANA, 0.3, {A, D});
        if (n == 1) r.medio = viga(VPLANA, 0.3, {m[0], m[1]});
        else r.medio = viga(VPLANA, 0.3, {m[0], m[1], m[2], m[3], m[4], m[5]});
        r.der = viga(VPLANA, 0.3, {C, F});
        viga_t *b1 = viga(VPLANA, 0.3, {A, B}), *b2 = viga(VPLANA, 0.3, {B, C});
        viga_t *t1 = viga(VPLANA, 0.3, {D, E}), *t2 = viga(VPLANA, 0.3, {E, F});
        contornos();
        std::vector<std::pair<trozo_viga_t *, int32_t>> l1{{vi_trozo_viga(0, r.izq), LADO_TRV_DER},
                                                          {vi_trozo_viga(0, b1), LADO_TRV_IZQ},
                                                          {vi_trozo_viga(0, t1), LADO_TRV_DER}};
        std::vector<std::pair<trozo_viga_t *, int32_t>> l2{{vi_trozo_viga(0, r.der), LADO_TRV_IZQ},
                                                          {vi_trozo_viga(0, b2), LADO_TRV_IZQ},
                                                          {vi_trozo_viga(0, t2), LADO_TRV_DER}};
        for (uint16_t i = 0; i < vi_num_trozos_viga(r.medio); i++) {
            trozo_viga_t *t = vi_trozo_viga(i, r.medio);
            if (ap_punto(t->apExt)->y > 4.0 + 1e-9) break;
            l1.push_back({t, LADO_TRV_IZQ});
            l2.push_back({t, LADO_TRV_DER});
        }
        panyo_de(tipo1, l1);
        panyo_de(tipo2, l2);
        return r;
    }
    panyo_t *panyo_de(int32_t tipo, const std::vector<std::pair<trozo_viga_t *, int32_t>> &lados)
    {
        panyo_t *pa = NULL;
        switch (lados.size()) {
        case 4: pa = panyo(tipo, {lados[0], lados[1], lados[2], lados[3]}); break;
        case 5: pa = panyo(tipo, {lados[0], lados[1], lados[2], lados[3], lados[4]}); break;
        default: ADD_FAILURE() << lados.size(); break;
        }
        // a one-way panel's minimum-moment data, as entered panels hold them
        if (pa != NULL && pa_unidir(pa) && pa->datos_tipo_panyo == NULL) {
            momentos_minimos_t *m = (momentos_minimos_t *)mem_calloc(1, sizeof(momentos_minimos_t));
            mominpa_inicializa(m);
            pa->datos_tipo_panyo = m;
        }
        return pa;
    }
    // The floor emptied for the next case.
    void vacia()
    {
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
        l_destruir_con_datos((l_destructor_t)pa_libera, pl_->panyos);
        pl_->panyos = l_crear();
    }
    static void borra_en_ventana(trozo_viga_t *t, planta_uni_t *pl)
    {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(a, t);
        bv_borra_trozos(a, pl);
        EXPECT_EQ(arr_GetNumElementos(a), 0u);
        arr_Destruir(a);
    }
};

TEST_F(Borrado, LaUnicaPiezaSeLlevaLaViga)
{
    viga_t *vi = vertical(0, 1);
    vertical(2, 1);
    contornos();
    bv_borra_trozo(pl_, vi_trozo_viga(0, vi), NULL, FALSO);
    EXPECT_EQ(l_longitud(pl_vigas(pl_)), 1);
    EXPECT_TRUE(pl_hayCambios(pl_));
    INVARIANTES_PLANTA(pl_);
}

// An inclined-beam support on a beam that goes no longer names it.
TEST_F(Borrado, ApoyoInclinadoSobreLaVigaBorradaSeSuelta)
{
    viga_t *vi = vertical(0, 1);
    vertical(2, 1);
    contornos();
    apoyo_incl_t *api = (apoyo_incl_t *)mem_calloc(1, sizeof(apoyo_incl_t));
    api->tipo = API_VIGA;
    api->punto = punto_t{0, 2};
    api->elemento = vi;
    pl_->apoyosInc = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(pl_->apoyosInc, api);
    bv_borra_trozo(pl_, vi_trozo_viga(0, vi), NULL, FALSO);
    EXPECT_EQ(l_longitud(pl_vigas(pl_)), 1);
    for (uint32_t i = 0; i < arr_GetNumElementos(pl_->apoyosInc); i++)
        EXPECT_EQ(((apoyo_incl_t *)arr_GetPuntero(pl_->apoyosInc, i))->elemento, nullptr);
}

TEST_F(Borrado, UnaPiezaDeEnMedioDeCincoDejaDosVigasDeDos)
{
    viga_t *vi = vertical(0, 5);
    contornos();
    bv_borra_trozo(pl_, vi_trozo_viga(2, vi), NULL, FALSO);
    ASSERT_EQ(l_longitud(pl_vigas(pl_)), 2);
    viga_t *a = (viga_t *)l_cabeza(pl_vigas(pl_)), *b = (viga_t *)l_cola(pl_vigas(pl_));
    EXPECT_EQ(vi_num_trozos_viga(a), 2);
    EXPECT_EQ(vi_num_trozos_viga(b), 2);
    EXPECT_NEAR(vi_punto_extremo(a)->y, 1.6, 1e-9);
    EXPECT_NEAR(vi_punto_origen(b)->y, 2.4, 1e-9);
    // Both new ends are free ends with the one piece left there.
    EXPECT_EQ(ap_tipo(vi_apoyo_extremo(a)), APO_NADA);
    EXPECT_EQ(ap_num_trozos(vi_apoyo_origen(b)), 1);
    EXPECT_EQ(prueba_invariantes_contorno(a), "");
    EXPECT_EQ(prueba_invariantes_contorno(b), "");
    INVARIANTES_PLANTA(pl_);

    // An end piece is only dropped.
    bv_borra_trozo(pl_, vi_trozo_viga(0, a), NULL, FALSO);
    EXPECT_EQ(l_longitud(pl_vigas(pl_)), 2);
    EXPECT_EQ(vi_num_trozos_viga(a), 1);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Borrado, DeDosPanyosQuedaElQueDiceSuTipo)
{
    struct {
        const char *que;
        int32_t tipo1, tipo2;
        int superviviente;   // 1 or 2
    } casos[] = {
        {"hueco contra losa", PANYO_HUECO, PANYO_LOSA, 2},
        {"losa contra hueco", PANYO_LOSA, PANYO_HUECO, 1},
        {"unidireccional contra alveoplaca", PANYO_UNIDIR, PANYO_ALVEOPLACA, 2},
        {"alveoplaca contra unidireccional", PANYO_ALVEOPLACA, PANYO_UNIDIR, 1},
        {"dos unidireccionales", PANYO_UNIDIR, PANYO_UNIDIR, 1},
        {"losa de cimentacion contra reticular", PANYO_LOSA_CIMENTACION, PANYO_RETICULAR, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        const marco_t f = marco(c.tipo1, c.tipo2);
        trozo_viga_t *ti = vi_trozo_viga(0, f.izq), *tm = vi_trozo_viga(0, f.medio), *td = vi_trozo_viga(0, f.der);
        panyo_t *p1 = tm->panyo1, *p2 = tm->panyo2;
        ASSERT_EQ(pa_tipo_panyo(p1), c.tipo1);
        ASSERT_EQ(pa_tipo_panyo(p2), c.tipo2);
        const int32_t vigas = l_longitud(pl_vigas(pl_));
        prueba_fp_contorno_viejo(p1);
        prueba_fp_contorno_viejo(p2);
        borra_en_ventana(tm, pl_);
        panyo_t *queda = c.superviviente == 1 ? p1 : p2;
        ASSERT_EQ(l_longitud(pl_panyos(pl_)), 1);
        EXPECT_EQ(l_cabeza(pl_panyos(pl_)), queda);
        EXPECT_EQ(ti->panyo1, queda);
        EXPECT_EQ(td->panyo1, queda);
        EXPECT_EQ(pa_num_trozos_viga(queda), 6);
        // Its contours made again from its pieces: both halves, x -2..2.
        punto_t min, max;
        pa_caja(queda, &min, &max);
        EXPECT_NEAR(min.x, -1.85, 0.011);
        EXPECT_NEAR(max.x, 1.85, 0.011);
        EXPECT_LT(l_longitud(pl_vigas(pl_)), vigas);
        INVARIANTES_PLANTA(pl_);
        vacia();   // next case on an empty floor
    }
}

// A beam picked between two panels of equal data (its number typed) goes at
// once, side 1 keeping both halves; between panels that differ the choice
// of the one to keep waits, the floor unchanged until it is made.
TEST_F(Borrado, UnaPiezaEntrePanyosIgualesSeBorraSinElegir)
{
    struct {
        const char *que;
        int32_t tipo1, tipo2;
        int resultado;
    } casos[] = {
        {"dos unidireccionales iguales", PANYO_UNIDIR, PANYO_UNIDIR, 2},
        {"unidireccional contra hueco", PANYO_UNIDIR, PANYO_HUECO, 0},
    };
    unre_crea();
    unre_desactiva();   // the undo steps of the command, not recorded here
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        const marco_t f = marco(c.tipo1, c.tipo2);
        trozo_viga_t *tm = vi_trozo_viga(0, f.medio);
        panyo_t *p1 = tm->panyo1;
        int32_t n = 1;
        for (nodo_lista_t *m = l_primero(pl_vigas(pl_)); m != NULL && l_dato(m) != f.medio; m = l_siguiente(m, pl_vigas(pl_)))
            n++;
        const int32_t vigas = l_longitud(pl_vigas(pl_));
        planta_uni_t *pl = pl_;
        EXPECT_EQ(bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &pl, n), c.resultado);
        if (c.resultado == 2) {
            ASSERT_EQ(l_longitud(pl_panyos(pl_)), 1);
            EXPECT_EQ(l_cabeza(pl_panyos(pl_)), p1);
            EXPECT_EQ(pa_num_trozos_viga(p1), 6);
            EXPECT_LT(l_longitud(pl_vigas(pl_)), vigas);
        } else {
            EXPECT_EQ(l_longitud(pl_panyos(pl_)), 2);
            EXPECT_EQ(l_longitud(pl_vigas(pl_)), vigas);
            EXPECT_EQ(bv_borra_trozo_pulsado(-1, &pl, 0), -1);   // the choice left
        }
        INVARIANTES_PLANTA(pl_);
        vacia();
    }
    unre_libera();
}

// During the choice the panel under the pointer is the candidate when it is
// one of the two of the piece; elsewhere there is none; leaving the choice
// forgets it.
TEST_F(Borrado, ElPanyoCandidatoSigueAlCursorDuranteLaEleccion)
{
    static punto_t s_punto;
    ente_shell_t sh = {};
    sh.zona_pulsacion = [] { return (int16_t)ENTE_ZONA_DIBUJO; };
    sh.punto_pulsacion = [](punto_t *p) { *p = s_punto; };
    ente_registra(&sh);
    unre_crea();
    unre_desactiva();
    const marco_t f = marco(PANYO_UNIDIR, PANYO_HUECO);
    trozo_viga_t *tm = vi_trozo_viga(0, f.medio);
    int32_t n = 1;
    for (nodo_lista_t *m = l_primero(pl_vigas(pl_)); m != NULL && l_dato(m) != f.medio; m = l_siguiente(m, pl_vigas(pl_)))
        n++;
    planta_uni_t *pl = pl_;
    for (panyo_t *pa : {tm->panyo1, tm->panyo2}) EXPECT_TRUE(pa_rehace_recs(pa, pl_));   // their contours
    EXPECT_EQ(bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &pl, n), 0);   // the choice waits
    const punto_t izq{-1, 2}, der{1, 2};
    panyo_t *pizq = pa_busca_panyo_en_punto(&izq, pl_panyos(pl_)), *pder = pa_busca_panyo_en_punto(&der, pl_panyos(pl_));
    EXPECT_NE(pizq, nullptr);
    EXPECT_TRUE((pizq == tm->panyo1 && pder == tm->panyo2) || (pizq == tm->panyo2 && pder == tm->panyo1));
    struct {
        punto_t p;
        panyo_t *candidato;
    } pasos[] = {{izq, pizq}, {{5, 5}, nullptr}, {der, pder}, {izq, pizq}};
    for (const auto &paso : pasos) {
        s_punto = paso.p;
        EXPECT_EQ(bv_borra_trozo_pulsado(0, &pl, 0), 0);
        EXPECT_EQ(bv_panyo_candidato(), paso.candidato) << paso.p.x << " " << paso.p.y;
    }
    // the floor drawing's hooks draw it again, and forget it only when asked
    bv_marca_panyos_a_elegir(pl_);
    bv_redibuja_panyo_marcado(FALSO, pl_);
    EXPECT_EQ(bv_panyo_candidato(), pizq);
    bv_redibuja_panyo_marcado(CIERTO, pl_);
    EXPECT_EQ(bv_panyo_candidato(), nullptr);
    s_punto = der;
    EXPECT_EQ(bv_borra_trozo_pulsado(0, &pl, 0), 0);
    EXPECT_EQ(bv_panyo_candidato(), pder);
    EXPECT_EQ(bv_borra_trozo_pulsado(-1, &pl, 0), -1);
    EXPECT_EQ(bv_panyo_candidato(), nullptr);
    EXPECT_EQ(l_longitud(pl_panyos(pl_)), 2);   // nothing deleted
    INVARIANTES_PLANTA(pl_);
    vacia();
    unre_libera();
    ente_reinicia();
}

// A drop panel, the square -2..2 x 0..4, holding a panel inside it, the
// square -0.5..0.5 x 1.5..2.5 (an opening, or a solid slab): a piece of the
// inner square picked (its beam number typed) goes at once, the inner
// panel into the drop panel, which stays with its data; no choice is asked.
TEST_F(Borrado, UnPanyoDentroDeUnAbacoSeQuitaYElAbacoQueda)
{
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);   // the reports as the floor program shows them
    const int16_t eje = progEje;
    progEje = PUNIDIR;
    unre_crea();
    unre_desactiva();
    for (int32_t tipo : {PANYO_HUECO, PANYO_LOSA}) {
        SCOPED_TRACE(tipo);
        apoyo_t *A = apoyo(APO_VIGA, -2, 0), *B = apoyo(APO_VIGA, 2, 0), *C = apoyo(APO_VIGA, 2, 4), *D = apoyo(APO_VIGA, -2, 4);
        apoyo_t *a = apoyo(APO_VIGA, -0.5, 1.5), *b = apoyo(APO_VIGA, 0.5, 1.5), *c = apoyo(APO_VIGA, 0.5, 2.5),
                *d = apoyo(APO_VIGA, -0.5, 2.5);
        viga_t *ab = viga(VPLANA, 0.3, {A, B}), *bc = viga(VPLANA, 0.3, {B, C}), *dc = viga(VPLANA, 0.3, {D, C}),
               *ad = viga(VPLANA, 0.3, {A, D});
        viga_t *iab = viga(VPLANA, 0.3, {a, b}), *ibc = viga(VPLANA, 0.3, {b, c}), *idc = viga(VPLANA, 0.3, {d, c}),
               *iad = viga(VPLANA, 0.3, {a, d});
        contornos();
        auto t = [](viga_t *v) { return vi_trozo_viga(0, v); };
        panyo_t *abaco = panyo(PANYO_ABACO, {{t(ab), LADO_TRV_IZQ}, {t(bc), LADO_TRV_IZQ}, {t(dc), LADO_TRV_DER},
                                             {t(ad), LADO_TRV_DER}, {t(iab), LADO_TRV_DER}, {t(ibc), LADO_TRV_DER},
                                             {t(idc), LADO_TRV_IZQ}, {t(iad), LADO_TRV_IZQ}});
        panyo_t *dentro = panyo(tipo, {{t(iab), LADO_TRV_IZQ}, {t(ibc), LADO_TRV_IZQ}, {t(idc), LADO_TRV_DER},
                                       {t(iad), LADO_TRV_DER}});
        ASSERT_TRUE(pa_rehace_recs(abaco, pl_));
        ASSERT_TRUE(pa_rehace_recs(dentro, pl_));
        ASSERT_EQ(pa_num_recs(abaco), 2);
        const uint16_t alto = abaco->alto;
        int32_t n = 1;
        for (nodo_lista_t *m = l_primero(pl_vigas(pl_)); m != NULL && l_dato(m) != iab; m = l_siguiente(m, pl_vigas(pl_)))
            n++;
        planta_uni_t *pl = pl_;
        EXPECT_EQ(bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &pl, n), 2);
        ASSERT_EQ(l_longitud(pl_panyos(pl_)), 1);
        EXPECT_EQ(l_cabeza(pl_panyos(pl_)), abaco);
        EXPECT_TRUE(pa_abaco(abaco));
        EXPECT_EQ(abaco->alto, alto);
        EXPECT_EQ(l_buscar(l_condicion_igual, iab, pl_vigas(pl_)), nullptr);
        INVARIANTES_PLANTA(pl_);
        vacia();
    }
    unre_libera();
    progEje = eje;
    msg_selecciona_catalogo(NULL, -1);
}

TEST_F(Borrado, UnPanyoDeUnSoloLadoSeDisuelve)
{
    viga_t *izq = vertical(-2, 1), *m = vertical(0, 1), *der = vertical(2, 1);
    contornos();
    trozo_viga_t *ti = vi_trozo_viga(0, izq), *tm = vi_trozo_viga(0, m), *td = vi_trozo_viga(0, der);
    panyo(PANYO_LOSA, {{tm, LADO_TRV_IZQ}, {ti, LADO_TRV_DER}});
    panyo(PANYO_LOSA, {{td, LADO_TRV_IZQ}, {tm, LADO_TRV_DER}});   // td keeps its right side free
    // Deleting the right beam: its panel loses a border and dissolves.
    borra_en_ventana(td, pl_);
    EXPECT_EQ(l_longitud(pl_panyos(pl_)), 1);
    EXPECT_EQ(tm->panyo2, nullptr);
    EXPECT_NE(l_buscar(l_condicion_igual, tm, pl_sinPanyo(pl_)), nullptr);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Borrado, UnaVentanaBorraPrimeroLasPiezasConLadoLibre)
{
    // Two pieces of one beam, each a side of the same two panels' border,
    // and three pieces above with free sides.
    const marco_t f = marco(PANYO_UNIDIR, PANYO_UNIDIR, 5, 10.0);
    viga_t *m = f.medio;
    trozo_viga_t *ti = vi_trozo_viga(0, f.izq), *td = vi_trozo_viga(0, f.der);
    const int32_t vigas = l_longitud(pl_vigas(pl_));
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (uint16_t i = 0; i < 5; i++) arr_AnyadirPuntero(a, vi_trozo_viga(i, m));
    bv_borra_trozos(a, pl_);
    EXPECT_EQ(arr_GetNumElementos(a), 0u);
    arr_Destruir(a);
    EXPECT_LT(l_longitud(pl_vigas(pl_)), vigas);
    ASSERT_EQ(l_longitud(pl_panyos(pl_)), 1);
    panyo_t *queda = (panyo_t *)l_cabeza(pl_panyos(pl_));
    EXPECT_EQ(ti->panyo1, queda);
    EXPECT_EQ(td->panyo1, queda);
    INVARIANTES_PLANTA(pl_);
}

}   // namespace

namespace {

// Drop-panel groups beside a waffle: a bare drop panel attached to the
// waffle (as the drop-panel entry leaves it) in a group of its own for a
// column, with the group's two corners.
struct grupo_t {
    int16_t clave;
    double x0, y0, x1, y1;
};
int grupo_abaco(panyo_t *ab, panyo_t *reticular, const grupo_t &g, planta_uni_t *pl)
{
    ab->momentos = reticular;
    lista_t *panyos = l_crear(), *esquinas = l_crear();
    l_insertar_cola(ab, panyos);
    l_insertar_cola(p_crea(g.x0, g.y0), esquinas);
    l_insertar_cola(p_crea(g.x1, g.y1), esquinas);
    const int n = ab_crea(g.clave, (g.x0 + g.x1) / 2, (g.y0 + g.y1) / 2, panyos, esquinas, 0.0, 1.0, pl);
    l_destruir(panyos);
    r_libera(esquinas);
    return n;
}
// The corners of record n, (x0, y0, x1, y1).
std::vector<double> esquinas_de(int n, planta_uni_t *pl)
{
    std::vector<double> v;
    lista_t *l = ab_esquinas(n, 0.0, 1.0, pl);
    for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
        v.push_back(((punto_t *)l_dato(m))->x);
        v.push_back(((punto_t *)l_dato(m))->y);
    }
    r_libera(l);
    return v;
}

// The groups of one waffle's drop panels that stand for the same column
// become the first: both panels, the extents of both; groups of different
// columns, or of none (key 0), stay apart.
TEST_F(Borrado, LosGruposDeAbacosDeUnMismoPilarSeUnen)
{
    struct caso_t {
        const char *que;
        grupo_t a, b;
        bool unidos;
        std::vector<double> esquinas;   // of the first group afterwards
    } casos[] = {
        {"same column", {3, -1, -1, 0, 1}, {3, 0, -1.5, 1.5, 0.5}, true, {-1, -1.5, 1.5, 1}},
        {"other columns", {3, -1, -1, 0, 1}, {4, 0, -1.5, 1.5, 0.5}, false, {-1, -1, 0, 1}},
        {"no column", {0, -1, -1, 0, 1}, {0, 0, -1.5, 1.5, 0.5}, false, {-1, -1, 0, 1}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        panyo_t *W = panyo_cuadrado(PANYO_RETICULAR, -3, -3, 3, 3);
        panyo_t *a = panyo_cuadrado(PANYO_ABACO, -1, -1, 0, 1), *b = panyo_cuadrado(PANYO_ABACO, 0, -1.5, 1.5, 0.5);
        const int na = grupo_abaco(a, W, c.a, pl_), nb = grupo_abaco(b, W, c.b, pl_);
        bv_une_grupos_abacos(W, pl_);
        uint16_t n = 0;
        panyo_t **pa = ab_panyos(na, &n, pl_);
        ASSERT_EQ(n, c.unidos ? 2 : 1);
        EXPECT_EQ(pa[0], a);
        if (c.unidos) {
            EXPECT_EQ(pa[1], b);
        }
        EXPECT_EQ(ab_abaco(nb, pl_) == nullptr, c.unidos);
        const std::vector<double> e = esquinas_de(na, pl_);
        ASSERT_EQ(e.size(), 4u);
        for (size_t i = 0; i < 4; i++) EXPECT_NEAR(e[i], c.esquinas[i], 0.0011) << i;
        double x, y;
        EXPECT_EQ(ab_pilar_y_punto(na, &x, &y, pl_), c.a.clave);
        ab_libera_abacos(pl_);
        vacia();
    }
}

// A beam between two equal waffles deleted by its typed number: the waffle
// on side 1 stays, the other's drop panel is attached to it, and the two
// groups of the column on that beam become one.
TEST_F(Borrado, AlUnirDosReticularesSusAbacosDelPilarQuedanEnUnGrupo)
{
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    const int16_t eje = progEje;
    progEje = PUNIDIR;
    unre_crea();
    unre_desactiva();
    const marco_t f = marco(PANYO_RETICULAR, PANYO_RETICULAR);
    trozo_viga_t *tm = vi_trozo_viga(0, f.medio);
    panyo_t *K = tm->panyo1, *R = tm->panyo2;
    for (panyo_t *w : {K, R})
        if (w->datos_tipo_panyo == nullptr) w->datos_tipo_panyo = pa_crea_arm_base();   // equal base meshes
    ASSERT_TRUE(mpa_panyos_iguales(K, R));
    panyo_t *a = panyo_cuadrado(PANYO_ABACO, -1, 1, 0, 2), *b = panyo_cuadrado(PANYO_ABACO, 0, 1, 1, 2);
    // each drop panel borders its waffle through the frame's side beside
    // it, taken for the drop panel's outline beam
    for (auto [ab, lado] : {std::pair{a, f.izq}, {b, f.der}}) {
        lado->secViga.tipoViga = BABACO;
        lista_t *l = l_crear();
        l_insertar_cola(vi_trozo_viga(0, lado), l);
        pa_asigna_trozos_viga(l, ab);
        l_destruir(l);
    }
    const int na = grupo_abaco(a, K, {5, -1, 1, 0, 2}, pl_), nb = grupo_abaco(b, R, {5, 0, 1, 1, 2}, pl_);
    int32_t num = 1;
    for (nodo_lista_t *m = l_primero(pl_vigas(pl_)); m != NULL && l_dato(m) != f.medio; m = l_siguiente(m, pl_vigas(pl_)))
        num++;
    planta_uni_t *pl = pl_;
    EXPECT_EQ(bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &pl, num), 2);
    ASSERT_EQ(l_buscar(l_condicion_igual, R, pl_panyos(pl_)), nullptr);
    EXPECT_EQ(pa_reticular_del_abaco(a), K);
    EXPECT_EQ(pa_reticular_del_abaco(b), K);
    uint16_t n = 0;
    ab_panyos(na, &n, pl_);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ab_abaco(nb, pl_), nullptr);
    const std::vector<double> e = esquinas_de(na, pl_);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_NEAR(e[0], -1, 0.0011);
    EXPECT_NEAR(e[2], 1, 0.0011);
    ab_libera_abacos(pl_);
    unre_libera();
    progEje = eje;
    msg_selecciona_catalogo(NULL, -1);
}

}   // namespace
