// Tests of the comparison of two floor groups: a fresh copy differs in
// nothing, each change of a copy is named in its place of the fixed order,
// and a floor written to its floor-group file and read back compares equal
// and writes the same bytes again.
#include "copiapl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cargas.h"
#include "defectos.h"
#include "escplant.h"
#include "leeplant.h"
#include "pantuni.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_planta.h"
#include "velkio.h"
#include "velkstr.h"
#include "vdefobra.h"

namespace {

// The test-run level that makes a comparison show what differs.
class NivelPrueba {
public:
    NivelPrueba()
    {
        entorno_.pon("ENPRUEBA", "1");
        def_lee_defectos();
    }
    ~NivelPrueba()
    {
        entorno_.devuelve();
        def_lee_defectos();
    }

private:
    EntornoPrueba entorno_;
};

int s_ajeno;   // a stand-in element: only counted, never read
void *const AJENO = &s_ajeno;

class Plncompara : public PruebaPlanta {
protected:
    planta_uni_t *planta_con_panyos()
    {
        planta_uni_t *pl = planta();
        bigpilar_t *c1 = pilar(0, 0), *c2 = pilar(6, 0), *c3 = pilar(6, 5);
        apoyo_t *s = apoyo(APO_VIGA, 3, 0);
        viga_t *v1 = viga(VPLANA, 0.3, {c1, s, c2});
        viga_t *v2 = viga(VPLANA, 0.3, {c2, c3, c1});
        panyo(PANYO_UNIDIR, {{v1->trozos_viga[0], LADO_TRV_IZQ}, {v2->trozos_viga[1], LADO_TRV_IZQ}});
        panyo(PANYO_LOSA, {{v1->trozos_viga[1], LADO_TRV_IZQ}, {v2->trozos_viga[0], LADO_TRV_IZQ}});
        l_insertar_cola(car_crea(p_crea(1, 1), 2.5, 2), pl->cargasp);
        pl->panyosPorRehacer = l_crear();
        return pl;
    }
    // What the comparison of two floors shows, in a test run or outside one.
    std::vector<std::string> avisos(const planta_uni_t *a, const planta_uni_t *b, bool enPrueba = true)
    {
        std::optional<NivelPrueba> nivel;
        if (enPrueba) nivel.emplace();
        return prueba_informes([&] { EXPECT_TRUE(pl_compara(a, b)); });
    }
};

// A change of the copy and the undoing of it before the copy is freed.
struct Cambio {
    const char *nombre;
    std::function<void(planta_uni_t *)> hace, deshace;
};

Cambio en_lista(const char *nombre, lista_t *planta_uni_t::*campo)
{
    return {nombre, [campo](planta_uni_t *c) { l_insertar_cola(AJENO, c->*campo); },
            [campo](planta_uni_t *c) { l_extraer_cola(c->*campo); }};
}

Cambio en_array(const char *nombre, array_t *planta_uni_t::*campo)
{
    // The copy's array when it has one, else one made for the change.
    return {nombre,
            [campo](planta_uni_t *c) {
                if (c->*campo == NULL) c->*campo = arr_CrearPunteros();
                arr_AnyadirPuntero(c->*campo, AJENO);
            },
            [campo](planta_uni_t *c) {
                arr_BorrarPuntero(c->*campo, arr_GetNumElementos(c->*campo) - 1);
                if (arr_GetNumElementos(c->*campo) == 0) {
                    arr_DestruirSiExiste(c->*campo);
                    c->*campo = NULL;
                }
            }};
}

std::vector<Cambio> cambios()
{
    static lista_t *s_pilares = NULL;
    std::vector<Cambio> c;
    c.push_back({" pilares",
                 [](planta_uni_t *p) {   // the column list is the source's: the copy gets another
                     s_pilares = p->pilares;
                     p->pilares = l_crear();
                 },
                 [](planta_uni_t *p) {
                     l_destruir(p->pilares);
                     p->pilares = s_pilares;
                 }});
    c.push_back(en_lista(" vigas", &planta_uni_t::vigas));
    c.push_back(en_lista(" panyosPorRehacer", &planta_uni_t::panyosPorRehacer));
    c.push_back({" tipo_panyos tipo_panyos",
                 [](planta_uni_t *p) {
                     for (nodo_lista_t *n = l_primero(p->panyos); n; n = l_siguiente(n, p->panyos))
                         ((panyo_t *)l_dato(n))->tipo_panyo = PANYO_RETICULAR;
                 },
                 [](planta_uni_t *) {}});
    c.push_back({" nombre",
                 [](planta_uni_t *p) {
                     cad_libera(p->nombre);
                     p->nombre = cad_duplica("Otro");
                 },
                 [](planta_uni_t *) {}});
    c.push_back({" numplantas", [](planta_uni_t *p) { p->canto += 0.01; }, [](planta_uni_t *) {}});
    c.push_back(en_lista(" cargasp", &planta_uni_t::cargasp));
    c.push_back(en_lista(" cargasl", &planta_uni_t::cargasl));
    c.push_back(en_lista(" cargass", &planta_uni_t::cargass));
    c.push_back(en_array(" errAV", &planta_uni_t::errAV));
    c.push_back(en_lista(" sinPanyo", &planta_uni_t::sinPanyo));
    c.push_back(en_array(" apoyosInc", &planta_uni_t::apoyosInc));
    c.push_back(en_array(" tramadas", &planta_uni_t::tramadas));
    c.push_back(en_array(" abacos", &planta_uni_t::abacos));
    c.push_back(en_array(" lineasSec", &planta_uni_t::lineasSec));
    c.push_back(en_array(" lineasNeg", &planta_uni_t::lineasNeg));
    c.push_back(en_lista(" pantallas", &planta_uni_t::pantallas));
    return c;
}

TEST_F(Plncompara, CopiaRecienHechaNoDifiereEnNada)
{
    planta_uni_t *pl = planta_con_panyos();
    planta_uni_t *c = pl_copia(pl);
    EXPECT_TRUE(avisos(pl, c).empty());
    EXPECT_TRUE(avisos(c, pl).empty());
    pl_libera(c);
    pl_vacia_panyosPorRehacer(pl);
}

TEST_F(Plncompara, CadaCambioSeNombraEnSuLugar)
{
    planta_uni_t *pl = planta_con_panyos();
    const std::vector<Cambio> todos = cambios();
    for (const Cambio &k : todos) {
        SCOPED_TRACE(k.nombre);
        planta_uni_t *c = pl_copia(pl);
        k.hace(c);
        EXPECT_EQ(avisos(pl, c), std::vector<std::string>{std::string("Plantas diferentes:") + k.nombre});
        k.deshace(c);
        pl_libera(c);
    }
    // All at once, in the fixed order.
    planta_uni_t *c = pl_copia(pl);
    std::string esperado = "Plantas diferentes:";
    for (const Cambio &k : todos) {
        k.hace(c);
        esperado += k.nombre;
    }
    EXPECT_EQ(avisos(pl, c), std::vector<std::string>{esperado});
    // A panel more hides the comparison of the kinds.
    l_insertar_cola(AJENO, c->panyos);
    const std::vector<std::string> con_panyo = avisos(pl, c);
    l_extraer_cola(c->panyos);
    for (auto k = todos.rbegin(); k != todos.rend(); ++k) k->deshace(c);
    pl_libera(c);
    ASSERT_EQ(con_panyo.size(), 1u);
    EXPECT_NE(con_panyo[0].find(" panyosPorRehacer panyos nombre"), std::string::npos) << con_panyo[0];
    pl_vacia_panyosPorRehacer(pl);
}

TEST_F(Plncompara, LoQueNoSeComparaONoSeMuestra)
{
    planta_uni_t *pl = planta_con_panyos();
    planta_uni_t *c = pl_copia(pl);
    {
        // Panels to rebuild only in one of the two; floor count, reserved
        // value and depth within the tolerance.
        pl_vacia_panyosPorRehacer(c);
        c->canto += 0.00004;
        c->reservado += 0.00004;
        EXPECT_TRUE(avisos(pl, c).empty());
        // A name on one side only.
        char *nombre = c->nombre;
        c->nombre = NULL;
        EXPECT_EQ(avisos(pl, c), std::vector<std::string>{"Plantas diferentes: nombre"});
        EXPECT_EQ(avisos(c, pl), std::vector<std::string>{"Plantas diferentes: nombre"});
        c->nombre = nombre;
        c->numplantas++;
        EXPECT_EQ(avisos(pl, c), std::vector<std::string>{"Plantas diferentes: numplantas"});
    }
    // Outside a test run nothing is shown.
    EXPECT_TRUE(avisos(pl, c, false).empty());
    pl_libera(c);
    pl_vacia_panyosPorRehacer(pl);
}

// A floor written to its floor-group file and read back.
class PlncomparaFichero : public Plncompara {
protected:
    void SetUp() override
    {
        Plncompara::SetUp();
        unsetenv("FORMATOPLN");
        vdefLectPlanta = 0;
        snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
    }
    void TearDown() override
    {
        if (leida_ != NULL) pl_borra(leida_);
        EXPECT_EQ(lpl_hay_cambios_en_lectura(), 0);
        Plncompara::TearDown();
    }
    std::string graba(planta_uni_t *pl)
    {
        FILE *f = lc_fopen("\\usr\\VELK\\GR001.PLN", "wb", "prueba", __LINE__);
        EXPECT_TRUE(epl_graba_planta(pl, f));
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/GR001.PLN"));
    }
    planta_uni_t *lee()
    {
        FILE *f = lc_fopen("\\usr\\VELK\\GR001.PLN", "rb", "prueba", __LINE__);
        int16_t rehacer = 0;
        lista_t *porRehacer = NULL;
        leida_ = lpl_lee_planta(NULL, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer, NULL, NULL, NULL);
        lc_fclose(f);
        return leida_;
    }
    bigpilar_t *parte(double x, double y)
    {
        bigpilar_t *bp = pilar(x, y);
        bp->pilarOpantalla = 1;
        bp->dimx = 0.3, bp->dimy = 1.2, bp->angulo = 0.5;
        return bp;
    }
    // A shear wall of one-way floors of two parts: the parts are the column
    // records the file keeps without a job to take them from.  The job has
    // the shear walls they name (one a part), standing in the group read.
    void pantalla(bigpilar_t *a, bigpilar_t *b)
    {
        for (const char *m : {"M1", "M2"}) prueba_pantalla_recta(&vdefObra, m, 0, 6, 0, 0, 1);
        vdef_actualiza_num_pantallas();
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        s->ncontornos = 1;
        s->contornos = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        s->contornos[0] = l_crear();
        for (auto [x, y] : {std::pair{0.0, -0.2}, {6.0, -0.2}, {6.0, 0.2}})
            l_insertar_cola(p_crea(x, y), s->contornos[0]);
        s->npilares = 2;
        s->pilares = (bigpilar_t **)mem_calloc(2, sizeof(bigpilar_t *));
        s->pilares[0] = a, s->pilares[1] = b;
        l_insertar_cola(s, pl_->pantallas);
    }
    planta_uni_t *leida_ = NULL;
};

TEST_F(PlncomparaFichero, GrabadaYLeidaNoDifiereYSeGrabaIgual)
{
    planta_uni_t *pl = planta(0.0);
    bigpilar_t *c1 = parte(0, 0), *c2 = parte(6, 0);
    pantalla(c1, c2);
    apoyo_t *s = apoyo(APO_VIGA, 3, 0);
    ap_asigna_referencia("B1", s);
    viga(VPLANA, 0.3, {c1, s, c2});
    viga(VPLANA, 0.25, {s, apoyo(APO_NADA, 3, 4)});
    apoyo_t *b = apoyo(APO_VIGA, 0, 5);
    viga_t *v3 = viga(VT_CANTOF, 0.4, {c1, b, c2}, 0.5);
    desplaza(v3->trozos_viga[1], 0, 0.1, 5);
    strcpy(pl->textoTramada, "C");
    l_insertar_cola(car_crea(p_crea(1, 1), 2.5, 2), pl->cargasp);
    l_insertar_cola(carl_crea(p_crea(0, 1), p_crea(4, 1), 3.5, 1), pl->cargasl);
    const std::string bytes = graba(pl);
    planta_uni_t *leida = lee();
    ASSERT_NE(leida, nullptr);
    INVARIANTES_PLANTA(leida);
    // The floor count and the slab depth come from the job's group, which
    // the loader gives the floor after reading it.
    leida->numplantas = pl->numplantas;
    leida->canto = pl->canto;
    const std::vector<std::string> dice = avisos(pl, leida);
    EXPECT_TRUE(dice.empty()) << dice.front();
    EXPECT_EQ(graba(leida), bytes);
}

}  // namespace
