// Tests of the rules for overlaps at columns, walls and zero-width beams.
#include "defectos.h"
#include "pantuni.h"
#include "prueba_vigas.h"

class Solape : public PruebaVigas {
protected:
    // A (0.30) leaves the column 0.4 x 0.4 eastwards from its centre; B
    // (0.30) arrives from the west on an axis dy above it, at a column
    // support of its own there.
    void dos_vigas(double dy)
    {
        bp_ = pilar_rect(0, 0, 0.4, 0.4);
        a_ = viga(VPLANA, 0.30, {bp_, apoyo(APO_NADA, 5, 0)});
        b_ = viga(VPLANA, 0.30, {apoyo(APO_NADA, -5, dy), ap_crea(APO_PILAR, p_crea(0, dy), bp_)});
    }
    bigpilar_t *bp_ = NULL;
    viga_t *a_ = NULL, *b_ = NULL;
};

TEST_F(Solape, ReglaDeSolapeEnPilarPorAngulo)
{
    // B's axis 0.1 above A's: their bands overlap.  B's north face misses
    // the column and is closed on it at (0.2, 0.2); A's north face starts at
    // (0.2, 0.15).  The rule drops a line from B's start (0.2, 0.25) at the
    // stored angle to A's north face.
    struct caso_t {
        double grados;
        std::vector<punto_esperado_t> a, b;
        std::vector<std::pair<int, int>> segsA, segsB;
    } casos[] = {
        {90, {{0.2, 0.15}, {0.2, -0.15}}, {{0.2, 0.25}, {-0.2, -0.05}, {0.2, 0.15}}, {}, {{0, 2}}},
        {60, {{0.2, 0.15}, {0.2, -0.15}}, {{0.2, 0.25}, {-0.2, -0.05}, {0.2, 0.15}}, {}, {{0, 2}}},
        {45, {{0.3, 0.15}, {0.2, -0.15}, {0.2, 0.25}}, {{0.2, 0.25}, {-0.2, -0.05}}, {{0, 2}}, {}},
        {30, {{0.3732050808, 0.15}, {0.2, -0.15}, {0.2, 0.25}}, {{0.2, 0.25}, {-0.2, -0.05}}, {{0, 2}}, {}},
    };
    for (const caso_t &c : casos) {
        def_asigna_valor_real(0, c.grados * M_PI / 180.0);
        def_asigna_valor_entero(0, 0);
        dos_vigas(0.1);
        encuentro(origen(a_));
        const std::string nombre = std::to_string((int)c.grados) + " grados";
        espera_extremo(a_, true, c.a, c.segsA, nombre.c_str());
        espera_extremo(b_, false, c.b, c.segsB, nombre.c_str());
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
    }
    EXPECT_NEAR(enc2_angulo_solape(0), M_PI / 6, 1e-12);
    def_asigna_valor_real(0, 60 * M_PI / 180.0);
    EXPECT_NEAR(enc2_angulo_solape(0), M_PI / 2, 1e-12);
    def_asigna_valor_real(0, M_PI / 2);
}

TEST_F(Solape, SinDeppantLasVigasQueNoSeSolapanNoCambian)
{
    // B's axis 0.4 above A's: no overlap.  Both of B's faces miss the
    // column and close on its point (0, 0.2).  DEPPANT applies the rule at
    // 90 degrees to both gaps all the same.
    for (bool deppant : {false, true}) {
        if (deppant) setenv("DEPPANT", "1", 1);
        else unsetenv("DEPPANT");
        enc_lee_entorno();
        dos_vigas(0.4);
        encuentro(origen(a_));
        const char *nombre = deppant ? "DEPPANT" : "sin DEPPANT";
        espera_extremo(a_, true, {{0.2, 0.15}, {0.2, -0.15}}, {}, nombre);
        if (deppant)
            espera_extremo(b_, false, {{0.2, 0.55}, {0.2, 0.25}, {0.2, -0.15}, {0.2, 0.15}}, {{1, 2}, {0, 3}}, nombre);
        else
            espera_extremo(b_, false, {{0, 0.55}, {0, 0.25}, {0, 0.2}, {0, 0.2}}, {{1, 2}, {0, 3}}, nombre);
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
    }
}

class SinAncho : public PruebaVigas {};

TEST_F(SinAncho, VigaDeAnchoCeroSobreLaCaraDeOtra)
{
    // K (0.40) as two beams meeting at a beam support; Z, of width 0,
    // arrives obliquely from (3, 5) and rests on K's north face at (1, 0.2)
    // through a support referred to K's: both of its side starts end on
    // that face.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga(VPLANA, 0.40, {apoyo(APO_NADA, -5, 0), ap});
    viga(VPLANA, 0.40, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *z = viga(VPLANA, 0.0, {apoyo(APO_NADA, 3, 5), ap});
    desplaza(z->trozos_viga[0], 1, 1, 0.2);
    for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
        viga_t *v = (viga_t *)l_dato(n);
        for (apoyo_t *a : {origen(v), extremo(v)})
            if (ap_super_tipo(a) == APO_NADA) encuentro(a);
    }
    encuentro(ap);
    espera_extremo(z, false, {{1.0005416667, 0.2}, {0.9994583333, 0.2}}, {});
}

class BordePantalla : public PruebaVigas {};

TEST_F(BordePantalla, ConEN_BORDE_PANTLaVigaAcabaEnElContornoDeLaPantalla)
{
    // A beam of 0.30 leaves eastwards a column 0.4 x 0.4 that is a part of
    // a shear wall whose outline reaches x = 0.6.
    for (bool borde : {false, true}) {
        if (borde) setenv("EN_BORDE_PANT", "1", 1);
        else unsetenv("EN_BORDE_PANT");
        enc_lee_entorno();
        bigpilar_t *bp = pilar_rect(0, 0, 0.4, 0.4);
        bp->pilarOpantalla = 1;
        pantalla_uni_t *paun = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        paun->ncontornos = 1;
        paun->contornos = (lista_t **)mem_malloc(sizeof(lista_t *));
        paun->contornos[0] = l_crear();
        for (punto_esperado_t v : {punto_esperado_t{-0.2, -1}, {0.6, -1}, {0.6, 1}, {-0.2, 1}})
            l_insertar_cola(p_crea(v.x, v.y), paun->contornos[0]);
        paun->npilares = 1;
        paun->pilares = (bigpilar_t **)mem_malloc(sizeof(bigpilar_t *));
        paun->pilares[0] = bp;
        paun->ndatos = 1;
        paun->datos = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        l_insertar_cola(paun, pl_->pantallas);
        viga_t *v = viga(VPLANA, 0.30, {bp, apoyo(APO_NADA, 5, 0)});
        encuentro(origen(v));
        const double x = borde ? 0.6 : 0.2;
        espera_extremo(v, true, {{x, 0.15}, {x, -0.15}}, {}, borde ? "EN_BORDE_PANT" : "sin EN_BORDE_PANT");
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
    }
}

class Muros : public PruebaVigas {};

TEST_F(Muros, VigaContraLaCaraExtremaDeUnMuro)
{
    // A wall beam of 0.50 leaves a beam support eastwards; a beam of 0.30
    // arrives from the west.  The wall alone is outlined first and closed
    // across its end; the beam stops at the wall's end face, and the
    // all-beams stage leaves the wall's outline as it was.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    datosSeccionViga s;
    vsec_inicia_muro(&s, 1);
    s.ancho = 0.50;
    s.datos->anchoIzq = s.datos->anchoDer = 0.25;
    viga_t *w = viga(s, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *c = viga(VPLANA, 0.30, {apoyo(APO_NADA, -5, 0), ap});
    encuentro(extremo(w));
    encuentro(origen(c));
    encuentro(ap);
    espera_extremo(w, true, {{0, 0.25}, {0, -0.25}}, {{0, 1}}, "muro");
    espera_extremo(c, false, {{0, 0.15}, {0, -0.15}}, {}, "viga");
}
