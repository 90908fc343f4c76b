// Tests of what beam edits share: the touched beams, the joining of beams
// left in line at a support the edited beam left, and the wall beams that
// follow the slabs beside them.
#include "apoyo.h"
#include "escalas.h"
#include "zonas.h"
#include "mv2.h"
#include "mv2des.h"
#include "murobra.h"
#include "panyo.h"
#include "prueba_floorprog.h"
#include "prueba_vigas.h"
#include "textuni.h"
#include "unevig.h"
#include "velkmsg.h"
#include "vigmuro.h"

class Edicion : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        prueba_fp_reinicia();
        // The edit draws its beams on the map too.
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
    // Every beam its end outlines, as the floor has them before an edit.
    void contornos()
    {
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            enc_calcula_encuentro(vi_apoyo_origen(vi), NULL, 2, pl_->vigas, 0, pl_);
            enc_calcula_encuentro(vi_apoyo_extremo(vi), NULL, 2, pl_->vigas, 1, pl_);
        }
    }
    void vacia()
    {
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
        l_destruir_con_datos((l_destructor_t)pa_libera, pl_->panyos);
        pl_->panyos = l_crear();
        prueba_fp_reinicia();
    }
    static bool contiene(lista_t *l, void *p) { return l_buscar(l_condicion_igual, p, l) != NULL; }
    // Moves the origin of vi's first piece to a new free support at (x, y).
    apoyo_t *mueve_origen(viga_t *vi, double x, double y)
    {
        trozo_viga_t *t = vi->trozos_viga[0];
        apoyo_t *viejo = t->apOrg;
        l_extraer(l_buscar(l_condicion_igual, t, ap_trozos(viejo)), ap_trozos(viejo));
        apoyo_t *nuevo = apoyo(APO_NADA, x, y);
        t->apOrg = nuevo;
        ap_anade_trozo(t, nuevo);
        return viejo;
    }
};

TEST_F(Edicion, VigasTocadasSinRepetir)
{
    // A east along y = 0 through a beam support at x = 2 where B starts
    // northwards; C leaves A's end northwards too.
    apoyo_t *s = apoyo(APO_VIGA, 2, 0), *fin = apoyo(APO_VIGA, 4, 0);
    viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), s, fin});
    viga_t *b = viga(VPLANA, 0.3, {s, apoyo(APO_NADA, 2, 3)});
    viga_t *c = viga(VPLANA, 0.3, {fin, apoyo(APO_NADA, 4, 3)});
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 9, 0), apoyo(APO_NADA, 9, 3)});
    lista_t *t = mv2_vigas_tocadas(a, pl_);
    ASSERT_EQ(l_longitud(t), 3);
    EXPECT_EQ(l_dato(l_primero(t)), a);
    EXPECT_TRUE(contiene(t, b));
    EXPECT_TRUE(contiene(t, c));
    l_destruir(t);
}

// A beam moved 0.1 up whose interior support S carries a displaced end D
// 0.15 above it (the end of N): D keeps its offset from S, N follows it.
TEST_F(Edicion, UnApoyoConDesplazadosLosLlevaConsigo)
{
    apoyo_t *S = apoyo(APO_VIGA_D1, 2, 0);
    viga_t *abajo = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), S, apoyo(APO_NADA, 5, 0)});
    apoyo_t *D = ap_crea(APO_VIGA_D2, p_crea(2, 0.15), S);
    viga_t *N = viga(VPLANA, 0.3, {D, apoyo(APO_NADA, 2, 2)});
    apoyo_t *dejadoOrg = NULL, *dejadoExt = NULL;
    ASSERT_TRUE(mv2_desplaza_viga(p_crea(0, 0.1), p_crea(5, 0.1), abajo, &dejadoOrg, &dejadoExt, 0, pl_));
    EXPECT_NEAR(ap_punto(S)->y, 0.1, 1e-12);
    EXPECT_NEAR(ap_punto(D)->x, 2.0, 1e-12);
    EXPECT_NEAR(ap_punto(D)->y, 0.25, 1e-12);
    EXPECT_EQ(vi_apoyo_origen(N), D);
    EXPECT_NEAR(vi_punto_origen(N)->y, 0.25, 1e-12);
    EXPECT_EQ(ap_super_tipo(S), APO_VIGA_D1);
    EXPECT_EQ(ap_super_tipo(D), APO_VIGA_D2);
}

// A beam ending at S, which carries the displaced end D of N 0.15 above
// it, moved 0.1 up: S slides up N's line and D with it.
TEST_F(Edicion, UnExtremoEnUnApoyoConDesplazadosLosLlevaConsigo)
{
    apoyo_t *S = apoyo(APO_VIGA_D1, 2, 0);
    viga_t *M = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), S});
    apoyo_t *D = ap_crea(APO_VIGA_D2, p_crea(2, 0.15), S);
    viga(VPLANA, 0.3, {D, apoyo(APO_NADA, 2, 2)});
    apoyo_t *dejadoOrg = NULL, *dejadoExt = NULL;
    ASSERT_TRUE(mv2_desplaza_viga(p_crea(0, 0.1), p_crea(2, 0.1), M, &dejadoOrg, &dejadoExt, 0, pl_));
    EXPECT_EQ(vi_apoyo_extremo(M), S);
    EXPECT_NEAR(ap_punto(S)->x, 2.0, 1e-12);
    EXPECT_NEAR(ap_punto(S)->y, 0.1, 1e-12);
    EXPECT_NEAR(ap_punto(D)->y, 0.25, 1e-12);
    EXPECT_EQ(ap_super_tipo(S), APO_VIGA_D1);
}

// H rests at S, the end of V (x = 0, y 0 to 3), and is turned onto the
// line x = 0.5, parallel to V: its new line never crosses V's.  Without
// APDESP the end cannot follow (837, nothing moves); with it the end
// becomes a displaced support at (0.5, 3) of S, which becomes APO_VIGA_D1.
TEST_F(Edicion, ConApdespUnExtremoSinCorteQuedaDesplazado)
{
    const int32_t idioma = Internacional.idioma;
    Internacional.idioma = 1;
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    for (bool apDesp : {false, true}) {
        SCOPED_TRACE(apDesp ? "APDESP" : "sin APDESP");
        if (apDesp) setenv("APDESP", "1", 1);
        else unsetenv("APDESP");
        mv2des_reinicia();
        apoyo_t *S = apoyo(APO_VIGA, 0, 3);
        viga_t *v = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), S});
        viga_t *h = viga(VPLANA, 0.3, {S, apoyo(APO_NADA, 2, 3)});
        contornos();
        apoyo_t *dejadoOrg = NULL, *dejadoExt = NULL;
        int16_t r = 0;
        const std::string m = prueba_mensajes_test(unidad, [&] {
            r = mv2_desplaza_viga(p_crea(0.5, 3), p_crea(0.5, 5), h, &dejadoOrg, &dejadoExt, 0, pl_);
        });
        EXPECT_EQ(r != 0, apDesp);
        EXPECT_EQ(m.find("La viga (0.00, 3.00) - (2.00, 3.00) no se puede desplazar") != std::string::npos, !apDesp)
            << m;
        apoyo_t *o = vi_apoyo_origen(h);
        if (apDesp) {
            prueba_espera_desplazado(o, S, 0.5, 3.0);
            EXPECT_NEAR(vi_punto_extremo(h)->y, 5.0, 1e-12);
        } else {
            EXPECT_EQ(o, S);
            EXPECT_EQ(ap_super_tipo(S), APO_VIGA);
            EXPECT_NEAR(vi_punto_extremo(h)->x, 2.0, 1e-12);
        }
        EXPECT_EQ(vi_apoyo_extremo(v), S);
        EXPECT_NEAR(ap_punto(S)->y, 3.0, 1e-12);
        INVARIANTES_PLANTA(pl_);
        vacia();
    }
    unsetenv("APDESP");
    mv2des_reinicia();
    msg_selecciona_catalogo(NULL, (int16_t)idioma);
    Internacional.idioma = idioma;
}

TEST_F(Edicion, ElApoyoAbandonadoUneLasVigasQueQuedanEnLinea)
{
    // A (0,0)-(2,0) and B (2,0)-(4,0) meet at beam support S, where V starts
    // northwards.  V's origin moves to (2.5, 1): A and B become one beam,
    // and B, gone, is no longer among the new beams nor the end lists.
    for (bool conTercera : {false, true}) {
        apoyo_t *s = apoyo(APO_VIGA, 2, 0);
        viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), s});
        viga_t *b = viga(VPLANA, 0.3, {s, apoyo(APO_NADA, 4, 0)});
        viga_t *v = viga(VPLANA, 0.3, {s, apoyo(APO_NADA, 2, 3)});
        if (conTercera) viga(VPLANA, 0.3, {s, apoyo(APO_NADA, 2, -3)});
        contornos();
        lista_t *tocadas = mv2_vigas_tocadas(v, pl_);
        lista_t *vigasOrg = ap_vigas_del_apoyo(s, pl_vigas(pl_));
        lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(v), pl_vigas(pl_));
        l_insertar_cola(b, vigasExt);   // B drawn with both ends: it must leave both lists
        mv2_dibuja_antes(v, tocadas, vigasOrg, vigasExt, pl_);
        apoyo_t *viejo = mueve_origen(v, 2.5, 1);
        lista_t *nuevas = l_crear();
        l_insertar_cola(b, nuevas);
        mv2_vigas_nuevas_en_extremos(v, vigasOrg, vigasExt, nuevas, pl_);
        mv2_rehace_encuentros(v, vigasOrg, vigasExt, viejo, NULL, nuevas, pl_);
        const char *caso = conTercera ? "con una tercera viga" : "dos vigas";
        if (conTercera) {
            // Three pieces remain: nothing is joined.
            EXPECT_EQ(l_longitud(pl_vigas(pl_)), 4) << caso;
            EXPECT_TRUE(contiene(nuevas, b)) << caso;
        } else {
            EXPECT_EQ(l_longitud(pl_vigas(pl_)), 2) << caso;
            EXPECT_TRUE(contiene(pl_vigas(pl_), a)) << caso;
            EXPECT_FALSE(contiene(nuevas, b)) << caso;
            EXPECT_FALSE(contiene(vigasOrg, b)) << caso;
            EXPECT_FALSE(contiene(vigasExt, b)) << caso;
            EXPECT_FALSE(contiene(tocadas, b)) << caso;
            EXPECT_NEAR(vi_punto_extremo(a)->x, 4, 1e-9) << caso;
        }
        mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, pl_);
        l_destruir(nuevas);
        INVARIANTES_PLANTA(pl_);
        invariantes();
        vacia();
    }
}

class VigasMuro : public Edicion {
protected:
    void SetUp() override
    {
        Edicion::SetUp();
        // A new wall takes its reference from the catalog.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        muro_ = mur_crea_defecto(0, 1, &vdefObra);
        ASSERT_NE(muro_, nullptr);
        muro_->id = 1;
    }
    void TearDown() override
    {
        mur_libera(muro_, &vdefObra);
        msg_selecciona_catalogo(NULL, (int16_t)idioma_);
        Internacional.idioma = idioma_;
        Edicion::TearDown();
    }
    // A wall beam along x from 0 to 4 with panels of the given kinds (-1
    // none) on its left (y > 0) and right (y < 0), each closed by three
    // 0.30 beams 3 away; their contours made from their pieces.
    viga_t *viga_muro(int32_t izq, int32_t der, panyo_t **paIzq = NULL, panyo_t **paDer = NULL)
    {
        datosSeccionViga s;
        vsec_inicia_muro(&s, 1);
        s.ancho = 0.3;
        s.datos->anchoIzq = s.datos->anchoDer = 0.15;
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 4, 0);
        viga_t *v = viga(s, {a, b});
        auto cerrado = [&](int32_t tipo, double y, int32_t lado) {
            apoyo_t *c = apoyo(APO_VIGA, 4, y), *d = apoyo(APO_VIGA, 0, y);
            viga_t *e = viga(VPLANA, 0.3, {b, c}), *f = viga(VPLANA, 0.3, {c, d}), *g = viga(VPLANA, 0.3, {d, a});
            return panyo(tipo, {{v->trozos_viga[0], lado},
                                {e->trozos_viga[0], lado},
                                {f->trozos_viga[0], lado},
                                {g->trozos_viga[0], lado}});
        };
        panyo_t *pi = izq >= 0 ? cerrado(izq, 3, LADO_TRV_IZQ) : NULL;
        panyo_t *pd = der >= 0 ? cerrado(der, -3, LADO_TRV_DER) : NULL;
        if (paIzq != NULL) *paIzq = pi;
        if (paDer != NULL) *paDer = pd;
        contornos();
        for (panyo_t *pa : {pi, pd})
            if (pa != NULL) {
                EXPECT_TRUE(pa_rehace_recs(pa, pl_));
            }
        return v;
    }
    // The face of the wall beam that the outer contour of the panel on its
    // left (y > 0) or right lies on, halfway along the beam (x = 2): its
    // distance from the beam's line.
    static double cara(const panyo_t *pa, bool izquierda)
    {
        const lista_t *ext = pa_contorno_exterior(pa);
        std::vector<punto_t> v;
        for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) v.push_back(*(const punto_t *)l_dato(n));
        double d = 1e9;
        for (size_t i = 0; i < v.size(); i++) {
            const punto_t &p = v[i], &q = v[(i + 1) % v.size()];
            if (std::fabs(q.x - p.x) < 1e-9 || std::min(p.x, q.x) > 2 || std::max(p.x, q.x) < 2) continue;
            const double y = p.y + (q.y - p.y) * (2 - p.x) / (q.x - p.x);
            d = std::min(d, izquierda ? y : -y);
        }
        return d;
    }
    static std::pair<double, double> anchos(const viga_t *v)
    {
        double i = -1, d = -1;
        vi_anchos_viga_en_muro(v, &i, &d);
        return {i, d};
    }
    muro_t *muro_ = NULL;
    int32_t idioma_ = 0;
};

TEST_F(VigasMuro, LosAnchosSiguenALasLosasDeCadaLado)
{
    // The wall's beam width at group 1 is 0.3: a side with a slab that is
    // not an opening takes it, any other side none.
    struct caso_t {
        const char *nombre;
        int32_t izq, der;
        double anchoIzq, anchoDer;
    } casos[] = {
        {"losa a ambos lados", PANYO_LOSA, PANYO_LOSA, 0.3, 0.3},
        {"losa y hueco", PANYO_LOSA, PANYO_HUECO, 0.3, 0.0},
        {"hueco a ambos lados", PANYO_HUECO, PANYO_HUECO, 0.0, 0.0},
        {"sin panyo y losa", -1, PANYO_LOSA, 0.0, 0.3},
    };
    for (const caso_t &c : casos) {
        panyo_t *pi = NULL, *pd = NULL;
        viga_t *v = viga_muro(c.izq, c.der, &pi, &pd);
        vi_asigna_anchos_viga_en_muro(0.7, 0.7, v, FALSO);
        lista_t *l = l_crear();
        l_insertar_cola(v, l);
        for (panyo_t *pa : {pi, pd})
            if (pa != NULL) prueba_fp_contorno_viejo(pa);
        EXPECT_EQ(mv_ajusta_vigas_muro(FALSO, l, pl_, FALSO, muro_, &vdefObra), 1) << c.nombre;
        EXPECT_EQ(anchos(v), std::make_pair(c.anchoIzq, c.anchoDer)) << c.nombre;
        // The panels beside the changed beam are rebuilt, on its new faces.
        if (pi != NULL) {
            EXPECT_NEAR(cara(pi, true), 0.15 + c.anchoIzq, 1e-6) << c.nombre;
        }
        if (pd != NULL) {
            EXPECT_NEAR(cara(pd, false), 0.15 + c.anchoDer, 1e-6) << c.nombre;
        }
        // Nothing changes a second time, and nothing is rebuilt: the panels
        // keep the very contours they have.
        lista_t **ri = pi != NULL ? pi->rec_panyo : NULL, **rd = pd != NULL ? pd->rec_panyo : NULL;
        EXPECT_EQ(mv_ajusta_vigas_muro(FALSO, l, pl_, FALSO, muro_, &vdefObra), 0) << c.nombre;
        if (pi != NULL) {
            EXPECT_EQ(pi->rec_panyo, ri) << c.nombre;
        }
        if (pd != NULL) {
            EXPECT_EQ(pd->rec_panyo, rd) << c.nombre;
        }
        l_destruir(l);
        INVARIANTES_PLANTA(pl_);
        vacia();
    }
}

TEST_F(VigasMuro, SinReconstruirYOtrasVigas)
{
    panyo_t *pi = NULL, *pd = NULL;
    viga_t *v = viga_muro(PANYO_LOSA, PANYO_LOSA, &pi, &pd);
    viga_t *otra = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 4, 5)});
    vi_asigna_anchos_viga_en_muro(0.0, 0.0, v, FALSO);
    lista_t *l = l_crear();
    l_insertar_cola(otra, l);
    prueba_fp_contorno_viejo(pi);
    prueba_fp_contorno_viejo(pd);
    EXPECT_EQ(mv_ajusta_vigas_muro(FALSO, l, pl_, FALSO, muro_, &vdefObra), 0);
    l_insertar_cola(v, l);
    EXPECT_EQ(mv_ajusta_vigas_muro(FALSO, l, pl_, CIERTO, muro_, &vdefObra), 1);
    EXPECT_EQ(anchos(v), std::make_pair(0.3, 0.3));
    EXPECT_TRUE(prueba_fp_tiene_contorno_viejo(pi));
    EXPECT_TRUE(prueba_fp_tiene_contorno_viejo(pd));
    l_destruir(l);
}

TEST_F(VigasMuro, PanyosPendientes)
{
    // A pending panel whose wall beam changes is rebuilt alone; one whose
    // beams already agree is not; afterwards nothing is pending.
    panyo_t *pa = NULL;
    viga_t *v = viga_muro(PANYO_LOSA, PANYO_HUECO, &pa);
    vi_asigna_anchos_viga_en_muro(0.0, 0.0, v, FALSO);
    ASSERT_TRUE(mv2_sin_panyos_pendientes());
    mv2_marca_panyo_pendiente(pa);
    mv2_marca_panyo_pendiente(pa);
    EXPECT_FALSE(mv2_sin_panyos_pendientes());
    // The job wall is found in the job from now on.
    arr_AnyadirPuntero(obra_muros(&vdefObra), muro_);
    prueba_fp_contorno_viejo(pa);
    mv2_rehace_panyos_pendientes(pl_);
    EXPECT_TRUE(mv2_sin_panyos_pendientes());
    EXPECT_EQ(anchos(v), std::make_pair(0.3, 0.0));
    EXPECT_NEAR(cara(pa, true), 0.45, 1e-6);
    prueba_fp_contorno_viejo(pa);
    mv2_marca_panyo_pendiente(pa);
    mv2_rehace_panyos_pendientes(pl_);
    EXPECT_TRUE(prueba_fp_tiene_contorno_viejo(pa));
    arr_BorrarPuntero(obra_muros(&vdefObra), arr_GetNumElementos(obra_muros(&vdefObra)) - 1);
}
