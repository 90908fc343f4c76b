// Tests of joining two beams that meet in line at a support.
#include <gtest/gtest.h>

#include <map>

#include "prueba_informes.h"
#include "prueba_planta.h"
#include "unevig.h"
#include "velkstr.h"
#include "vigageo.h"

class Union : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    // The floor as it stands, every record by its address: beams and their
    // pieces with supports, panels and sides, each support's list, the
    // panels' pieces and sinPanyo.
    std::string foto(planta_uni_t *pl)
    {
        std::ostringstream s;
        std::set<const apoyo_t *> apoyos;
        for (nodo_lista_t *n = l_primero(pl->vigas); n; n = l_siguiente(n, pl->vigas)) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            s << "viga " << vi << ":";
            for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
                const trozo_viga_t *t = vi->trozos_viga[i];
                s << " [" << t << " " << t->apOrg << "-" << t->apExt << " " << t->panyo1 << "/" << t->lados[0] << " "
                  << t->panyo2 << "/" << t->lados[1] << " " << t->viga << "]";
                apoyos.insert(t->apOrg);
                apoyos.insert(t->apExt);
            }
            s << "\n";
        }
        for (const apoyo_t *ap : apoyos) {
            s << "apoyo " << ap << " " << (int)ap->tipo << " (" << ap->punto.x << "," << ap->punto.y << "):";
            const lista_t *l = ap_trozos(ap);
            for (nodo_lista_t *m = l ? l_primero(l) : NULL; m; m = l_siguiente(m, l)) s << " " << l_dato(m);
            s << "\n";
        }
        for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) {
            const panyo_t *pa = (const panyo_t *)l_dato(n);
            s << "panyo " << pa << ":";
            for (uint16_t k = 0; k < pa->num_trozos_viga; k++) s << " " << pa->trozos_viga[k];
            s << "\n";
        }
        s << "sinPanyo:";
        for (nodo_lista_t *n = l_primero(pl->sinPanyo); n; n = l_siguiente(n, pl->sinPanyo)) s << " " << l_dato(n);
        return s.str();
    }
    // The points of a beam's pieces in order, "x,y>x,y" each; the chain's
    // consecutive pieces must share their support.
    static std::string puntos(const viga_t *vi)
    {
        std::ostringstream s;
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
            const trozo_viga_t *t = vi->trozos_viga[i];
            s << (i ? " " : "") << t->apOrg->punto.x << "," << t->apOrg->punto.y << ">" << t->apExt->punto.x << ","
              << t->apExt->punto.y;
        }
        return s.str();
    }
    viga_t *une(apoyo_t *ap, lista_t *panyos = NULL, viga_t *excluida = NULL, BOOL esMuro = FALSO, uint16_t id = 0)
    {
        return uv_une_vigas(ap, pl_->vigas, panyos, NULL, NULL, excluida, pl_, esMuro, id);
    }
};

// Two collinear beams of equal section meeting end to end where nothing else
// meets: one beam with one piece fewer, the support gone, every list updated.
TEST_F(Union, ColinealesSeUnenYElApoyoDesaparece)
{
    apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
    viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_VIGA, 2, 0), ap});
    viga_t *b = viga(VPLANA, 0.3, {ap, apoyo(APO_VIGA, 6, 0), apoyo(APO_NADA, 8, 0)});
    panyo_t *norte = panyo(PANYO_LOSA, {{a->trozos_viga[1], LADO_TRV_IZQ}, {b->trozos_viga[0], LADO_TRV_IZQ}});
    panyo_t *sur = panyo(PANYO_LOSA, {{b->trozos_viga[0], LADO_TRV_DER}});
    lista_t *rehacer = l_crear(), *seleccion = l_crear();
    l_insertar_cola(a, seleccion);
    l_insertar_cola(b, seleccion);
    INVARIANTES_PLANTA(pl_);
    viga_t *u = uv_une_vigas(ap, pl_->vigas, rehacer, seleccion, NULL, NULL, pl_, FALSO, 0);
    ASSERT_TRUE(u == a || u == b);
    viga_t *otra = u == a ? b : a;
    (void)otra;   // freed
    EXPECT_EQ(l_longitud(pl_->vigas), 1);
    EXPECT_EQ(l_cabeza(pl_->vigas), u);
    EXPECT_EQ(l_longitud(seleccion), 1);
    EXPECT_EQ(l_cabeza(seleccion), u);
    ASSERT_EQ(u->num_trozos_viga, 3);
    EXPECT_EQ(puntos(u), "0,0>2,0 2,0>6,0 6,0>8,0");
    // Each panel that lost the dropped piece is listed once.
    EXPECT_GE(l_longitud(rehacer), 1);
    for (nodo_lista_t *n = l_primero(rehacer); n; n = l_siguiente(n, rehacer))
        EXPECT_TRUE(l_dato(n) == norte || l_dato(n) == sur);
    EXPECT_EQ(pl_->rehacer_alivigas, 1);
    INVARIANTES_PLANTA(pl_);
    l_destruir(rehacer);
    l_destruir(seleccion);
}

// Every refusal leaves the floor exactly as it was.
TEST_F(Union, RechazosNoCambianNada)
{
    enum { ANCHO, TIPO, CANTO, ROTULO, FUERA_DE_LINEA, EXCLUIDA, TRES, APOYO_LIBRE, MISMA_VIGA, PASA_POR_APOYO };
    struct caso {
        const char *nombre;
        int c;
    } casos[] = {
        {"anchos distintos", ANCHO},
        {"tipos distintos", TIPO},
        {"cantos distintos", CANTO},
        {"rotulos distintos", ROTULO},
        {"a 6 mm de la linea", FUERA_DE_LINEA},
        {"viga excluida", EXCLUIDA},
        {"tres vigas en el apoyo", TRES},
        {"apoyo sin elemento", APOYO_LIBRE},
        {"dos trozos de una viga", MISMA_VIGA},
        {"el apoyo no es extremo de las vigas", PASA_POR_APOYO},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        const double y = c.c == FUERA_DE_LINEA ? 0.006 : 0.0;
        apoyo_t *ap = apoyo(c.c == APOYO_LIBRE ? APO_NADA : APO_VIGA, 4, y);
        viga_t *excluida = NULL;
        if (c.c == MISMA_VIGA) {
            viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap, apoyo(APO_NADA, 8, 0)});
        } else if (c.c == PASA_POR_APOYO) {
            // b's pieces at ap are not its ends: b goes on past ap.
            apoyo_t *m = apoyo(APO_VIGA, 6, 0);
            viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap});
            viga_t *b = viga(VPLANA, 0.3, {ap, m, apoyo(APO_NADA, 8, 0)});
            // The first piece of b moved last: its array no longer starts at ap.
            std::swap(b->trozos_viga[0], b->trozos_viga[1]);
        } else {
            // Depths are compared on beams that have one.
            viga_t *a = viga(c.c == CANTO ? VT_CANTOF : VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap},
                             c.c == CANTO ? 0.4 : 0.0);
            viga_t *b = viga(c.c == TIPO || c.c == CANTO ? VT_CANTOF : VPLANA, c.c == ANCHO ? 0.4 : 0.3,
                             {ap, apoyo(APO_NADA, 8, 0)}, c.c == CANTO ? 0.5 : 0.0);
            if (c.c == ROTULO) a->rotuloTexto = cad_duplica("V-1");
            if (c.c == EXCLUIDA) excluida = b;
            if (c.c == TRES) viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
        }
        const std::string antes = foto(pl_);
        const int vigas = l_longitud(pl_->vigas);
        EXPECT_EQ(une(ap, NULL, excluida), nullptr);
        EXPECT_EQ(foto(pl_), antes);
        EXPECT_EQ(l_longitud(pl_->vigas), vigas);
        EXPECT_EQ(pl_->rehacer_alivigas, 0);
        if (c.c == PASA_POR_APOYO) {
            viga_t *b = (viga_t *)l_cola(pl_->vigas);
            std::swap(b->trozos_viga[0], b->trozos_viga[1]);
        }
        INVARIANTES_PLANTA(pl_);
    }
}

// A displaced end at the support goes with it (the leak check of the run
// sees every record freed once).
TEST_F(Union, ExtremoDesplazadoSeLibera)
{
    apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
    viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap});
    viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 8, 0)});
    desplaza(a->trozos_viga[0], 1, 3.9, 0);
    INVARIANTES_PLANTA(pl_);
    viga_t *u = une(ap);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(puntos(u), "0,0>8,0");
    EXPECT_EQ(l_longitud(pl_->vigas), 1);
    INVARIANTES_PLANTA(pl_);
}

// Within 5 mm of the line the beams still join.
TEST_F(Union, CasiColinealesSeUnen)
{
    apoyo_t *ap = apoyo(APO_VIGA, 4, 0.004);
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap});
    viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 8, 0)});
    viga_t *u = une(ap);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(puntos(u), "0,0>8,0");
    INVARIANTES_PLANTA(pl_);
}

// Head to head (both start or both end at the support): the first beam's
// pieces are turned, sides included, and the chain runs on.
TEST_F(Union, CabezaConCabeza)
{
    for (bool empiezan : {true, false}) {
        SCOPED_TRACE(empiezan ? "las dos empiezan en el apoyo" : "las dos acaban en el apoyo");
        planta();
        apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
        viga_t *a, *b;
        if (empiezan) {
            a = viga(VPLANA, 0.3, {ap, apoyo(APO_VIGA, 2, 0), apoyo(APO_NADA, 0, 0)});
            b = viga(VPLANA, 0.3, {ap, apoyo(APO_VIGA, 6, 0), apoyo(APO_NADA, 8, 0)});
        } else {
            a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_VIGA, 2, 0), ap});
            b = viga(VPLANA, 0.3, {apoyo(APO_NADA, 8, 0), apoyo(APO_VIGA, 6, 0), ap});
        }
        // A panel on the left of every piece of a and of b as they were made.
        panyo_t *izq = panyo(PANYO_LOSA, {{a->trozos_viga[0], LADO_TRV_IZQ}, {a->trozos_viga[1], LADO_TRV_IZQ}});
        panyo_t *izqB = panyo(PANYO_LOSA, {{b->trozos_viga[0], LADO_TRV_IZQ}, {b->trozos_viga[1], LADO_TRV_IZQ}});
        std::map<const trozo_viga_t *, const panyo_t *> duenyo;
        for (uint16_t i = 0; i < 2; i++) {
            duenyo[a->trozos_viga[i]] = izq;
            duenyo[b->trozos_viga[i]] = izqB;
        }
        viga_t *u = une(ap);
        ASSERT_TRUE(u == a || u == b);
        ASSERT_EQ(u->num_trozos_viga, 3);
        const std::string p = puntos(u);
        EXPECT_TRUE(p == "0,0>2,0 2,0>6,0 6,0>8,0" || p == "8,0>6,0 6,0>2,0 2,0>0,0") << p;
        // Each surviving piece still names its panel on the side it lies:
        // a turned piece has it on its right.
        for (uint16_t i = 0; i < u->num_trozos_viga; i++) {
            trozo_viga_t *t = u->trozos_viga[i];
            ASSERT_EQ(duenyo.count(t), 1u);
            const bool haciaEste = t->apExt->punto.x > t->apOrg->punto.x;
            // As made, b's panel lies north when the beams start at the
            // support (b runs east) and south otherwise, a's the other way.
            const bool panelAlNorte = (duenyo[t] == izqB) == empiezan;
            const int32_t esperado = haciaEste == panelAlNorte ? LADO_TRV_IZQ : LADO_TRV_DER;
            EXPECT_EQ(t->lados[0], esperado) << "trozo " << i;
        }
        INVARIANTES_PLANTA(pl_);
    }
}

// With a drop-panel beam also at the support, two continuing beams become
// one beam passing through it, with all their pieces; two beams both
// starting there are not joined.
TEST_F(Union, ConVigaDeAbacoPasaPorElApoyo)
{
    for (bool continuan : {true, false}) {
        SCOPED_TRACE(continuan ? "continuan" : "cabeza con cabeza");
        planta();
        apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
        viga_t *a = continuan ? viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap}) : viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 0, 0)});
        viga_t *b = viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 8, 0)});
        viga(BABACO, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
        const std::string antes = foto(pl_);
        viga_t *u = une(ap);
        if (!continuan) {
            EXPECT_EQ(u, nullptr);
            EXPECT_EQ(foto(pl_), antes);
            INVARIANTES_PLANTA(pl_);
            continue;
        }
        ASSERT_TRUE(u == a || u == b);
        EXPECT_EQ(puntos(u), "0,0>4,0 4,0>8,0");
        EXPECT_EQ(l_longitud(pl_->vigas), 2);
        // The support stays, its list starting with the two pieces.
        lista_t *l = ap_trozos(ap);
        ASSERT_EQ(l_longitud(l), 3);
        std::set<const void *> dos = {u->trozos_viga[0], u->trozos_viga[1]};
        EXPECT_EQ(dos.count(l_dato(l_primero(l))), 1u);
        EXPECT_EQ(dos.count(l_dato(l_siguiente(l_primero(l), l))), 1u);
        EXPECT_EQ(ap_super_tipo(ap), APO_VIGA);
        INVARIANTES_PLANTA(pl_);
    }
}

// A wall join takes only the beams of that wall; with none of it at the
// support, every piece counts.
TEST_F(Union, UnionDeMuro)
{
    struct caso {
        const char *nombre;
        uint16_t id;
        bool une;
    } casos[] = {
        {"las del muro 5 pasan por el apoyo", 5, true},
        {"ningun muro 9: las tres cuentan", 9, false},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
        datosSeccionViga s;
        vsec_inicia_muro(&s, 5);
        s.ancho = 0.3;
        datosSeccionViga s2;
        vsec_inicia_muro(&s2, 5);
        s2.ancho = 0.3;
        viga(s, {apoyo(APO_NADA, 0, 0), ap});
        viga(s2, {ap, apoyo(APO_NADA, 8, 0)});
        viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
        const std::string antes = foto(pl_);
        viga_t *u = une(ap, NULL, NULL, CIERTO, c.id);
        if (c.une) {
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(puntos(u), "0,0>4,0 4,0>8,0");
            EXPECT_EQ(ap_num_trozos(ap), 3);
        } else {
            EXPECT_EQ(u, nullptr);
            EXPECT_EQ(foto(pl_), antes);
        }
        INVARIANTES_PLANTA(pl_);
    }
}

class UnionCatalogo : public PruebaCatalogoActual {};

// The wall identifier goes with the wall flag.
TEST_F(UnionCatalogo, IdentificadorDeMuro)
{
    auto cajas = prueba_informes([] {
        EXPECT_EQ(uv_une_vigas(NULL, NULL, NULL, NULL, NULL, NULL, NULL, CIERTO, 0), nullptr);
        EXPECT_EQ(uv_une_vigas(NULL, NULL, NULL, NULL, NULL, NULL, NULL, FALSO, 3), nullptr);
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[0].find("idMuro != 0"), std::string::npos);
    EXPECT_NE(cajas[1].find("idMuro == 0"), std::string::npos);
}
