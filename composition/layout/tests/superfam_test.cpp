// Tests of the composition list read into distributions and families: the
// drawings and their indices, the contour file, families and distributions
// left out, the LUMBRADIR peripheral, the comparison of two readings, the
// damaged lists refused by line, and the distribution data's text form.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comptxt.h"
#include "dibujos.h"
#include "formato.h"
#include "idxdatos.h"
#include "matrsime.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_composicion.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "superfam.h"
#include "tablaray.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const DIRECTORIO = "/usr/VELK/COMPOSICION";
const char *const RUTA_CONTORNOS = "/usr/VELK/COMPOSICION/CONTORNO";

struct Lectura {
    UnidadPrueba unidad;
    tablarray_t *tablas = tablarray_crea();
    superfamilia_t *s = superfam_crea();
    formarray_t *formatos = formarray_crea_falso();
    superfam_perifericos_t perifericos;
    std::string error;
    BOOL cancelado = FALSO;
    BOOL *parada = &cancelado;   // the stop flag handed to the reading
    Lectura(size_t num_perifericos = 2)
    {
        prueba_escribe_fuente_composicion(unidad);
        // the incidents' words from the catalog, here another language's
        prueba_escribe_catalogo_entorno(unidad, 2300, {{210, "A family without drawings is left out"}});
        std::filesystem::create_directories(unidad.en("usr/VELK/COMPOSICION"));
        perifericos.assign(num_perifericos, formatos);
    }
    ~Lectura()
    {
        superfam_libera_famiarrays(s, CIERTO);
        superfam_destruye(&s);
        tablarray_libera(&tablas);
        formarray_destruye(&formatos);
    }
    BOOL lee(const std::string &texto, BOOL lumbradir = FALSO, superfamilia_t *destino = nullptr)
    {
        FILE *f = prueba_flujo(texto);
        BOOL ok = superfam_lee(destino != nullptr ? destino : s, DIRECTORIO, "CONTORNO", nullptr, parada,
                               lumbradir, perifericos, tablas, f, &error);
        fclose(f);
        return ok;
    }
};

// Two distributions: the first with families 0 and 1 going together (two
// drawings, then one), the second with one family of one drawing.
std::vector<prueba_distribucion_lst> lista_de_ejemplo()
{
    prueba_distribucion_lst d1;
    d1.descripcion = "Trazador A1";
    d1.periferico = "1";
    d1.juntas = {{1}};
    prueba_familia_lst f0;
    f0.caj_ancho = 18;
    f0.caj_alto = 6;
    f0.caj = "/usr/VELK/PLANOS/CAJET001/C1.FPL";
    f0.dibujos = {prueba_dibujo_lst("PLANTA 1", 40, 30, 1, "/usr/VELK/PLANOS/P1.FPL"),
                  prueba_dibujo_lst("PLANTA 2", 20, 10, 2, "/usr/VELK/PLANOS/P2.FPL")};
    prueba_familia_lst f1;
    f1.dibujos = {prueba_dibujo_lst("CUADRO", 12, 8, 3, "/usr/VELK/PLANOS/P3.FPL")};
    d1.familias = {f0, f1};
    prueba_distribucion_lst d2;
    d2.descripcion = "";
    d2.periferico = "0";
    prueba_familia_lst g0;
    g0.dibujos = {prueba_dibujo_lst("DETALLE", 5, 5, 4, "/usr/VELK/PLANOS/P4.FPL")};
    d2.familias = {g0};
    return {d1, d2};
}

TEST(Familias, LaListaSeLeeEnDistribucionesFamiliasYDibujosConSusContornos)
{
    Lectura l;
    ASSERT_TRUE(l.lee(prueba_texto_lista(lista_de_ejemplo()))) << l.error;
    EXPECT_EQ(l.error, "");
    EXPECT_EQ(l.s->num_total_dibujos, 4u);
    ASSERT_EQ(l.s->famiarrays.size(), 2u);
    const famiarray_t *a = l.s->famiarrays[0];
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(famplano_descripcion(a->datos), "Trazador A1");
    EXPECT_EQ(a->datos->periferico, 1u);
    ASSERT_NE(a->datos->dep, nullptr);
    EXPECT_EQ(a->datos->dep->dimension, 2u);
    EXPECT_EQ(matrsime_valor(a->datos->dep, 0, 1), 1);
    ASSERT_EQ(a->familias.size(), 2u);
    const familia_t *f0 = a->familias[0];
    ASSERT_EQ(f0->dibujos.size(), 2u);
    EXPECT_DOUBLE_EQ(f0->caj->ancho, 18.0);
    EXPECT_DOUBLE_EQ(f0->caj->alto, 6.0);
    EXPECT_STREQ(f0->caj->NombreFicheroGrafico, "/usr/VELK/PLANOS/CAJET001/C1.FPL");
    // every drawing knows its family and its place in it
    EXPECT_EQ(f0->dibujos[0]->familia, 0u);
    EXPECT_EQ(f0->dibujos[0]->indice, 0u);
    EXPECT_EQ(f0->dibujos[1]->familia, 0u);
    EXPECT_EQ(f0->dibujos[1]->indice, 1u);
    EXPECT_EQ(a->familias[1]->dibujos[0]->familia, 1u);
    EXPECT_EQ(a->familias[1]->dibujos[0]->indice, 0u);
    EXPECT_EQ(a->familias[1]->caj->NombreFicheroGrafico, nullptr);   // <VACIO>
    // an empty description becomes the default text; one family, no pairs
    const famiarray_t *b = l.s->famiarrays[1];
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(famplano_descripcion(b->datos), FAMPLANO_DESCRIPCION_VACIA);
    EXPECT_EQ(b->datos->dep->dimension, 1u);

    // the contour file: "VERSION 1" holding 1, and a record per piece
    idx_fichero_t *c = idx_abre(RUTA_CONTORNOS, IDX_FICH_LECTURA, FALSO);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->tamClave, SUPERFAM_TAM_CLAVE);
    ASSERT_TRUE(idx_abre_nivel_lectura(c));
    char *clave = idx_clave_rellena(c, "VERSION 1");
    idx_datos_t *d = idx_lee_datos(c, clave);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(idx_lee_ushort(d), 1u);
    idx_libera_datos(d);
    mem_free(clave);
    for (const char *plot : {"/usr/VELK/PLANOS/P1.FPL", "/usr/VELK/PLANOS/P2.FPL", "/usr/VELK/PLANOS/P3.FPL",
                             "/usr/VELK/PLANOS/P4.FPL"}) {
        char *k = idx_clave_rellena(c, plot);
        EXPECT_TRUE(idx_existe_clave(c, k)) << plot;
        mem_free(k);
    }
    idx_cierra_nivel_lectura(c);
    idx_cierra_abierto(c);
}

TEST(Familias, FamiliasYDistribucionesQueNoAportanNadaSeDejanFuera)
{
    {   // a family without drawings is left out with an incident; the other stays
        Lectura l;
        auto ds = lista_de_ejemplo();
        ds[0].familias[0].dibujos.clear();
        ASSERT_TRUE(l.lee(prueba_texto_lista(ds))) << l.error;
        EXPECT_EQ(l.s->famiarrays[0]->familias[0], nullptr);
        ASSERT_NE(l.s->famiarrays[0]->familias[1], nullptr);
        EXPECT_EQ(l.s->num_total_dibujos, 2u);
        ASSERT_EQ(l.s->incidencias.size(), 1u);
        EXPECT_EQ(l.s->incidencias[0], "A family without drawings is left out");
    }
    {   // a short list of one drawing among three families without drawings (a beam
        // plan's groups without frames) is read: the drawing's family stays
        Lectura l;
        prueba_distribucion_lst d;
        d.descripcion = "Laser A3";
        d.periferico = "0";
        d.juntas = {{0, 0, 0}, {0, 0}, {0}};
        d.familias.assign(4, prueba_familia_lst{});
        d.familias[1].dibujos = {prueba_dibujo_lst("VIGAS", 16, 5, 1, "/usr/VELK/PLANOS/N0101001.FPL")};
        ASSERT_TRUE(l.lee(prueba_texto_lista({d}))) << l.error;
        ASSERT_NE(l.s->famiarrays[0], nullptr);
        EXPECT_NE(l.s->famiarrays[0]->familias[1], nullptr);
        EXPECT_EQ(l.s->num_total_dibujos, 1u);
    }
    {   // a peripheral past the installation's list leaves that distribution out, the other is read
        Lectura l(1);
        ASSERT_TRUE(l.lee(prueba_texto_lista(lista_de_ejemplo()))) << l.error;
        EXPECT_EQ(l.s->famiarrays[0], nullptr);
        EXPECT_NE(l.s->famiarrays[1], nullptr);
        ASSERT_EQ(l.s->incidencias.size(), 1u);
        EXPECT_NE(l.s->incidencias[0].find("Trazador A1"), std::string::npos);
        EXPECT_NE(l.s->incidencias[0].find("periférico 1"), std::string::npos);
    }
    {   // nothing to compose: FALSO and no contour file left behind
        Lectura l;
        EXPECT_FALSE(l.lee("0\n"));
        EXPECT_TRUE(l.s->famiarrays.empty());
        EXPECT_FALSE(idx_existe_fichero(RUTA_CONTORNOS));
        ASSERT_EQ(l.s->incidencias.size(), 1u);
    }
    {   // a contour file that cannot be made refuses the reading with its path
        Lectura l;
        FILE *f = prueba_flujo(prueba_texto_lista(lista_de_ejemplo()));
        EXPECT_FALSE(superfam_lee(l.s, "/usr/VELK/NO_EXISTE", "CONTORNO", nullptr, &l.cancelado, FALSO,
                                  l.perifericos, l.tablas, f, &l.error));
        fclose(f);
        EXPECT_EQ(l.error, "/usr/VELK/NO_EXISTE/CONTORNO: no se puede crear el fichero de contornos");
    }
}

TEST(Familias, LumbradirPideElPerifericoDosSoloSiExiste)
{
    struct caso {
        const char *lumbradir;   // nullptr: not set
        BOOL interruptor;
        size_t perifericos;
        uint16_t esperado;
    } casos[] = {
        {"1", CIERTO, 3, 2},     // TRABEX's list on peripheral 2
        {"1", FALSO, 3, 1},      // the copy of the previous list keeps its own
        {nullptr, CIERTO, 3, 1},
        {"", CIERTO, 3, 1},
        {"1", CIERTO, 2, 1},     // no peripheral 2 on this installation
    };
    for (const caso &c : casos) {
        Lectura l(c.perifericos);
        if (c.lumbradir != nullptr) setenv("LUMBRADIR", c.lumbradir, 1);
        else unsetenv("LUMBRADIR");
        ASSERT_TRUE(l.lee(prueba_texto_lista(lista_de_ejemplo()), c.interruptor)) << l.error;
        unsetenv("LUMBRADIR");
        ASSERT_NE(l.s->famiarrays[0], nullptr);
        EXPECT_EQ(l.s->famiarrays[0]->datos->periferico, c.esperado) << c.perifericos << " " << c.interruptor;
    }
}

TEST(Familias, SinBanderaDeParadaSeLeeTodoYConEllaPuestaSeParaEnLaPrimeraFamilia)
{
    const struct {
        const char *caso;
        bool sin_bandera;
        BOOL puesta;
        uint32_t dibujos;
        size_t distribuciones_leidas;
    } casos[] = {
        {"sin bandera", true, FALSO, 4, 2},
        {"bandera sin poner", false, FALSO, 4, 2},
        {"bandera puesta", false, CIERTO, 0, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Lectura l;
        l.cancelado = c.puesta;
        if (c.sin_bandera) l.parada = nullptr;
        ASSERT_TRUE(l.lee(prueba_texto_lista(lista_de_ejemplo()))) << l.error;
        EXPECT_EQ(l.error, "");
        EXPECT_EQ(l.s->num_total_dibujos, c.dibujos);
        size_t leidas = 0;
        for (const famiarray_t *a : l.s->famiarrays) leidas += a != nullptr;
        EXPECT_EQ(leidas, c.distribuciones_leidas);
    }
}

TEST(Familias, DosLecturasSeComparan)
{
    Lectura l;
    superfamilia_t *otra = superfam_crea();
    const auto ds = lista_de_ejemplo();
    ASSERT_TRUE(l.lee(prueba_texto_lista(ds)));
    ASSERT_TRUE(l.lee(prueba_texto_lista(ds), FALSO, otra));
    EXPECT_TRUE(superfam_iguales(l.s, otra));

    struct cambio {
        const char *que;
        void (*aplica)(std::vector<prueba_distribucion_lst> &);
    } cambios[] = {
        {"otro cajetín del mismo tamaño",
         [](std::vector<prueba_distribucion_lst> &d) { d[0].familias[0].caj = "/usr/VELK/PLANOS/CAJET001/C2.FPL"; }},
        {"otro tamaño de cajetín", [](std::vector<prueba_distribucion_lst> &d) { d[0].familias[0].caj_ancho = 17; }},
        {"familias que ya no van juntas", [](std::vector<prueba_distribucion_lst> &d) { d[0].juntas.clear(); }},
        {"otro periférico", [](std::vector<prueba_distribucion_lst> &d) { d[1].periferico = "1"; }},
        {"un dibujo menos",
         [](std::vector<prueba_distribucion_lst> &d) { d[0].familias[0].dibujos.pop_back(); }},
        {"otro fichero de dibujo",
         [](std::vector<prueba_distribucion_lst> &d) { d[0].familias[1].dibujos[0].piezas[0].fichero = "/X.FPL"; }},
    };
    for (const cambio &c : cambios) {
        auto d = ds;
        c.aplica(d);
        superfam_libera_famiarrays(otra, CIERTO);
        ASSERT_TRUE(l.lee(prueba_texto_lista(d), FALSO, otra)) << c.que << ": " << l.error;
        EXPECT_FALSE(superfam_iguales(l.s, otra)) << c.que;
    }
    // the descriptions are not compared
    auto d = ds;
    d[0].descripcion = "Otro nombre";
    superfam_libera_famiarrays(otra, CIERTO);
    ASSERT_TRUE(l.lee(prueba_texto_lista(d), FALSO, otra));
    EXPECT_TRUE(superfam_iguales(l.s, otra));
    superfam_libera_famiarrays(otra, CIERTO);
    superfam_destruye(&otra);
}

// A 2 x 1 schedule: heights 1 | 10 20 | 1, widths 2 | 30 | 2, cells P1 and P2.
static grande_lst cuadro_de_pilares(unsigned filas)
{
    grande_lst g;
    g.nombre = "CUADRO DE PILARES";
    g.nombre.resize(149, '.');   // the longest grid name the plans write
    g.filas = filas;
    g.columnas = 1;
    g.alturas = {1, 10, 20, 1};
    g.alturas.resize(filas + 2, 1.0);
    g.anchuras = {2, 30, 2};
    g.celdas = prueba_marco_lst(filas, 1);
    for (unsigned r = 1; r <= filas; r++)
        g.celdas[1 + r * 3] = {true, "P", 1, "P", "/usr/VELK/PLANOS/CUADRO" + std::to_string(r) + ".FPL", 0, {}};
    return g;
}

TEST(Familias, UnDibujoGrandeEsElSiguienteDibujoDeSuFamilia)
{
    Lectura l;
    auto ds = lista_de_ejemplo();
    ds[0].familias[1].grandes = {cuadro_de_pilares(2)};
    // a family holding only a schedule without floors yields no drawing
    prueba_familia_lst vacia;
    vacia.grandes = {cuadro_de_pilares(0)};
    ds[1].familias.push_back(vacia);
    ASSERT_TRUE(l.lee(prueba_texto_lista(ds))) << l.error;
    EXPECT_EQ(l.s->num_total_dibujos, 5u);
    const familia_t *f1 = l.s->famiarrays[0]->familias[1];
    ASSERT_EQ(f1->dibujos.size(), 2u);
    const dibujos_t *d = f1->dibujos[1];
    EXPECT_EQ(d->familia, 1u);
    EXPECT_EQ(d->indice, 1u);
    ASSERT_EQ(dibujos_devuelve_num_poligs(d), 1u);
    const polidibu_t *p = dibujos_poligono(d, 0);
    EXPECT_EQ(std::string(p->contorno->nombre), cuadro_de_pilares(2).nombre);
    EXPECT_EQ(p->interior->num_filas, 4u);
    EXPECT_EQ(p->interior->num_columnas, 3u);
    // the schedule's outline, 2 + 30 + 2 by 1 + 10 + 20 + 1, under its first cell
    idx_fichero_t *c = idx_abre(RUTA_CONTORNOS, IDX_FICH_LECTURA, FALSO);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(idx_abre_nivel_lectura(c));
    char *clave = idx_clave_rellena(c, "/usr/VELK/PLANOS/CUADRO1.FPL");
    array_t *poli = NULL;
    char *nombre = NULL;
    ASSERT_TRUE(polig_lee_idx(c, clave, &poli, &nombre));
    double xmin, ymin, xmax, ymax;
    polig_limites(poli, &xmin, &ymin, &xmax, &ymax);
    EXPECT_DOUBLE_EQ(xmax - xmin, 34.0);
    EXPECT_DOUBLE_EQ(ymax - ymin, 32.0);
    arr_Destruir(poli);
    cad_libera(nombre);
    mem_free(clave);
    idx_cierra_nivel_lectura(c);
    idx_cierra_abierto(c);
    ASSERT_EQ(l.s->famiarrays[1]->familias.size(), 2u);
    EXPECT_EQ(l.s->famiarrays[1]->familias[1], nullptr);
}

// A schedule of three floors of 10 cm (32 cm with its borders) on a device
// whose only size is 36 x 25 cm: two floors (22 cm) fit, three do not, so
// the reading cuts it into two drawings of the family, floors 1-2 and 3,
// each with the border rows, in the family's order after its drawing.
TEST(Familias, UnDibujoGrandeQueNoCabeEnElFormatoDelPerifericoSeParte)
{
    Lectura l;
    formarray_t *a4 = formarray_crea_falso();
    a4->margenIzq = a4->margenDer = a4->margenSup = a4->margenInf = 0;
    formarray_anyade_formato(a4, formato_crea("P", 360, 250));
    l.perifericos[1] = a4;   // the first distribution's device
    auto ds = lista_de_ejemplo();
    grande_lst g = cuadro_de_pilares(3);
    g.alturas = {1, 10, 10, 10, 1};
    ds[0].familias[1].grandes = {g};
    ASSERT_TRUE(l.lee(prueba_texto_lista(ds))) << l.error;
    EXPECT_EQ(l.s->num_total_dibujos, 6u);
    const familia_t *f1 = l.s->famiarrays[0]->familias[1];
    ASSERT_EQ(f1->dibujos.size(), 3u);
    const unsigned filas[] = {4, 3};   // two floors and their borders, then one
    for (unsigned k = 0; k < 2; k++) {
        const dibujos_t *d = f1->dibujos[k + 1];
        EXPECT_EQ(d->familia, 1u);
        EXPECT_EQ(d->indice, k + 1);
        EXPECT_EQ(dibujos_poligono(d, 0)->interior->num_filas, filas[k]);
    }
    EXPECT_STREQ(dibujos_obtener_clave(f1->dibujos[1], 0), "/usr/VELK/PLANOS/CUADRO1.FPL");
    EXPECT_STREQ(dibujos_obtener_clave(f1->dibujos[2], 0), "/usr/VELK/PLANOS/CUADRO3.FPL");
    // the other distribution's device has no sizes: nothing is cut there
    EXPECT_EQ(l.s->famiarrays[1]->familias.size(), 1u);
    formarray_destruye(&a4);
}

TEST(Familias, ListasDanyadasSeRechazanPorLinea)
{
    // Each damage falls in the second distribution: the first one stays.
    struct caso {
        const char *que;
        void (*aplica)(std::vector<prueba_distribucion_lst> &);
        const char *error;
    } casos[] = {
        {"tipo 3", [](std::vector<prueba_distribucion_lst> &d) { d[1].familias[0].tipo = "3"; },
         "DIBUJOS.LST, línea 57: tipo de dibujo distinto de 1 y 2"},
        // a simple entry under the large kind: its count line is no grid size
        {"simple leído como grande", [](std::vector<prueba_distribucion_lst> &d) { d[1].familias[0].tipo = "2"; },
         "DIBUJOS.LST, línea 59: faltan valores en la línea (dibujo 1)"},
        {"cuenta de dibujos negativa", [](std::vector<prueba_distribucion_lst> &d) { d[1].familias[0].cuenta = "-1"; },
         "DIBUJOS.LST, línea 55: número fuera de rango"},
        {"más dibujos que líneas", [](std::vector<prueba_distribucion_lst> &d) { d[1].familias[0].cuenta = "9"; },
         "DIBUJOS.LST, línea 56: la cuenta pasa del final del fichero"},
        {"periférico no numérico", [](std::vector<prueba_distribucion_lst> &d) { d[1].periferico = "x"; }, nullptr},
    };
    for (const caso &c : casos) {
        Lectura l;
        auto ds = lista_de_ejemplo();
        c.aplica(ds);
        const std::string texto = prueba_texto_lista(ds);
        EXPECT_TRUE(l.lee(texto)) << c.que << ": " << l.error;   // the first distribution was read
        EXPECT_NE(l.s->famiarrays[0], nullptr) << c.que;
        ASSERT_EQ(l.s->famiarrays.size(), 2u);
        EXPECT_EQ(l.s->famiarrays[1], nullptr) << c.que;
        EXPECT_EQ(l.s->num_total_dibujos, 3u) << c.que;
        if (c.error != nullptr) EXPECT_EQ(l.error, c.error) << c.que;
        else EXPECT_EQ(l.error.rfind("DIBUJOS.LST, línea ", 0), 0u) << c.que << ": " << l.error;
    }
    {   // a damaged first distribution: nothing read, the contour file deleted
        Lectura l;
        auto ds = lista_de_ejemplo();
        ds[0].juntas = {{1}};
        std::string texto = prueba_texto_lista(ds);
        const std::string cabeza = "Trazador A1\n1\n2\n1\n";
        ASSERT_NE(texto.find(cabeza), std::string::npos);
        texto.replace(texto.find(cabeza), cabeza.size(), "Trazador A1\n1\n2\n2\n");   // relation value 2
        EXPECT_FALSE(l.lee(texto));
        EXPECT_EQ(l.error, "DIBUJOS.LST, línea 5: se esperaba 1 o 0");
        EXPECT_TRUE(l.s->famiarrays.empty());
        EXPECT_EQ(l.s->num_total_dibujos, 0u);
        EXPECT_FALSE(idx_existe_fichero(RUTA_CONTORNOS));
    }
}

TEST(Familias, DatosDeLaDistribucionEnTexto)
{
    famplano_t *d = famplano_crea();
    EXPECT_STREQ(famplano_descripcion(d), "Sin Descripcion");
    EXPECT_EQ(d->periferico, 65535u);
    famplano_pon_descripcion(d, "Impresora A3");
    d->periferico = 3;
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 3, '0');
    matrsime_pon(m, 0, 2, CIERTO);
    famplano_pon_dep(d, m);
    FILE *f = tmpfile();
    famplano_graba(d, f);
    const std::string texto = prueba_lee_flujo(f);
    EXPECT_EQ(texto, "Impresora A3\n3\t\n3\t\n0\t1\t\n0\t\n");
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "LUMBRA.EDI"));
    famplano_t *e = famplano_crea();
    ASSERT_TRUE(famplano_lee(e, &t)) << t.error;
    ctxt_cierra(&t);
    fclose(f);
    EXPECT_STREQ(famplano_descripcion(e), "Impresora A3");
    EXPECT_TRUE(famplano_iguales(d, e));
    famplano_t *c = famplano_crea();
    famplano_copia(c, e);
    EXPECT_TRUE(famplano_iguales(c, d));
    matrsime_pon(c->dep, 1, 2, CIERTO);
    EXPECT_FALSE(famplano_iguales(c, d));
    // cut at every line: refused, the data as they were
    std::vector<size_t> cortes = {0};
    for (size_t p = texto.find('\n'); p + 1 < texto.size(); p = texto.find('\n', p + 1)) cortes.push_back(p + 1);
    for (size_t corte : cortes) {
        FILE *g = prueba_flujo(texto.substr(0, corte));
        ctxt_t u;
        ASSERT_TRUE(ctxt_abre(&u, g, "LUMBRA.EDI"));
        famplano_t *x = famplano_crea();
        EXPECT_FALSE(famplano_lee(x, &u)) << corte;
        EXPECT_EQ(x->periferico, 65535u);
        EXPECT_EQ(x->dep, nullptr);
        famplano_destruye(&x);
        ctxt_cierra(&u);
        fclose(g);
    }
    famplano_destruye(&c);
    famplano_destruye(&e);
    famplano_destruye(&d);
}

}   // namespace
