// Tests of the check that the floor-group reader makes of the column ends of
// beams in files of old programs: a beam whose end lies away from where its
// axis meets the column is handed to the floor program to be rebuilt.
#include "leeplant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "glpilar.h"
#include "obrapil.h"
#include "piezas.h"
#include "progreso.h"
#include "progvar.h"
#include "prueba_planta.h"
#include "prueba_plnver.h"
#include "velkio.h"
#include "vikpilar.h"

namespace {

const char *const FICHERO = "\\usr\\VELK\\GR001.PLN";

std::vector<const viga_t *> s_rehacer;
int s_llamadas = 0;

void slot_abacos(array_t *, planta_uni_t *) {}
void slot_panyo(void *) {}
lista_t *slot_vigas(array_t *, array_t *, array_t *, array_t *, array_t *, lista_t *rehacer, lista_t *, planta_uni_t *)
{
    s_llamadas++;
    for (nodo_lista_t *n = l_primero(rehacer); n; n = l_siguiente(n, rehacer)) s_rehacer.push_back((const viga_t *)l_dato(n));
    return NULL;
}
void slot_dentro(lista_t *, lista_t *, planta_uni_t *) {}

class LecturaDeVigasEnPilares : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        unsetenv("FORMATOPLN");
        vdefLectPlanta = 0;
        snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
        progEje = PUNIDIR;
        vdefEntradaPlanta = CIERTO;
        lpl_registra_funciones_cambios_lectura_planta(slot_abacos, slot_panyo, slot_vigas, slot_dentro);
        // Column line 1 at the origin, 0.3 x 0.5.
        obra_t *o = &vdefObra;
        o->pilar = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
        pilar_t *p = &o->pilar[0];
        p->ref = cad_formato("P1");
        p->cimentacion_o_apeo = 'C';
        p->gpi = 0;
        p->gpf = 1;
        obra_plantas_de_grupos(o, 0, 1, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = descpiez_crea_hormigon_rectangular(0.3, 0.5);
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, 0, 0);
        o->numPilares = 1;
    }
    void TearDown() override
    {
        for (planta_uni_t *p : leidas_) pl_borra(p);
        EXPECT_EQ(lpl_hay_cambios_en_lectura(), 0);
        if (lpl_funciones_registradas()) lpl_libera_funciones_cambios_lectura_planta();
        progEje = 0;
        vdefEntradaPlanta = FALSO;
        PruebaPlanta::TearDown();
    }
    planta_uni_t *lee(const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/GR001.PLN"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        lista_t *pilares = l_crear();
        // The group's record with the outline the floor loading gives it.
        bigpilar_t *bp = bp_crea(NULL, 1, 1);
        if (dosPuntos_) {
            poligono_t *pg = pg_crea();
            pg_anade_vertice(p_crea(-0.15, 0), pg);
            pg_anade_vertice(p_crea(0.15, 0), pg);
            bp_asigna_poligono(pg, bp);
        } else
            bp_asigna_poligono(vik_rectangulo_pantalla(bp, 0.15, 0.15, 0.25, 0.25, bp_angulo(bp)), bp);
        l_insertar_cola(bp, pilares);
        lista_t *porRehacer = NULL;
        rehacerFormato_ = 0;
        planta_uni_t *pl = lpl_lee_planta(pilares, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacerFormato_,
                                          NULL, NULL, &progreso_);
        lc_fclose(f);
        if (porRehacer != NULL) l_destruir(porRehacer);
        if (pl != NULL) leidas_.push_back(pl);
        return pl;
    }
    // The column as the file holds it and one beam from a support on it at
    // x to a free end at (5, 0).
    static plnver_planta_t planta(double x, double reservado)
    {
        plnver_planta_t d;
        d.vacia = 0;
        d.reservado = reservado;
        plnver_pilar_t p;
        p.nombre = "P1", p.posicion = {0, 0}, p.dim1 = 0.3, p.dim2 = 0.5, p.centro = {0, 0};
        d.pilares = {p};
        plnver_apoyo_t c, e;
        c.tipo = 1, c.punto = {x, 0}, c.n = 0;
        e.tipo = 3, e.punto = {5, 0}, e.n = 1, e.trozos = 1;
        d.apoyos = {c, e};
        plnver_viga_t v;
        v.ancho = 0.3, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3, v.trozos = {{1, 0, 2, 1, 0}};
        v.tipoAntiguo = std::string(1, '\0') + std::string(8, '\0');   // a plain beam in old files
        d.vigas = {v};
        return d;
    }
    // A read whose column record has an outline of two points only.
    planta_uni_t *lee_con_contorno_de_dos_puntos(const std::string &bytes)
    {
        dosPuntos_ = true;
        planta_uni_t *pl = lee(bytes);
        dosPuntos_ = false;
        return pl;
    }
    bool dosPuntos_ = false;
    int16_t rehacerFormato_ = 0;
    progreso_t progreso_{};
    std::vector<planta_uni_t *> leidas_;
};

// The support 0.1 off the middle of the column's crossing: rebuilt when the
// file's reserved value is 0 or more.  In a file of format 22 every beam is
// rebuilt for its old points anyway; only the flag that says so alone
// tells whether the check found it.
TEST_F(LecturaDeVigasEnPilares, ExtremoLejosDelEncuentroConElPilar)
{
    struct caso {
        const char *nombre;
        int formato;
        double x, reservado;
        bool reconstruida;
        int16_t soloPorFormato;
    } casos[] = {
        {"formato 74, reservado 0", 74, 0.1, 0.0, true, 0},
        {"formato 74, reservado -1", 74, 0.1, -1.0, false, 0},
        {"formato 74, en el encuentro", 74, 0.0, 0.0, false, 0},
        {"formato 74, a 0.0009", 74, 0.0009, 0.0, false, 0},
        {"formato 22, reservado 0", 22, 0.1, 0.0, true, 0},
        {"formato 22, reservado -1", 22, 0.1, -1.0, true, 1},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        s_rehacer.clear();
        s_llamadas = 0;
        planta_uni_t *pl = lee(plnver_escribe(planta(c.x, c.reservado), c.formato));
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
        const viga_t *vi = (const viga_t *)l_cabeza(pl->vigas);
        EXPECT_EQ(!s_rehacer.empty() && s_rehacer[0] == vi, c.reconstruida);
        EXPECT_LE(s_rehacer.size(), 1u);   // once, whatever its ends
        EXPECT_EQ(rehacerFormato_, c.soloPorFormato);
    }
}

}   // namespace

// A column whose outline is only two points: a beam end off that segment
// moves to its middle and the beam is rebuilt; one on it stays.
TEST_F(LecturaDeVigasEnPilares, PilarDeContornoDeDosPuntos)
{
    struct caso {
        const char *nombre;
        double x, y;
        bool reconstruida;
    } casos[] = {{"fuera", 0.1, 0.2, true}, {"sobre el segmento", 0.1, 0.0, false}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        s_rehacer.clear();
        s_llamadas = 0;
        plnver_planta_t d = planta(c.x, -1.0);
        d.apoyos[0].punto.y = c.y;
        planta_uni_t *pl = lee_con_contorno_de_dos_puntos(plnver_escribe(d, 74));
        ASSERT_NE(pl, nullptr);
        const viga_t *vi = (const viga_t *)l_cabeza(pl->vigas);
        const apoyo_t *ap = vi->trozos_viga[0]->apOrg;
        EXPECT_DOUBLE_EQ(ap->punto.x, c.reconstruida ? 0.0 : c.x);
        EXPECT_DOUBLE_EQ(ap->punto.y, 0.0);
        EXPECT_EQ(s_rehacer.size(), c.reconstruida ? 1u : 0u);
        EXPECT_EQ(pl_hayCambios(pl) != 0, c.reconstruida);
    }
}
