// Tests of the sheet record: made with its history begun, its size in
// either format array, copies and families, and its stored form written,
// read back and written the same, with the faults of the reader by line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "datotabl.h"
#include "dibujos.h"
#include "formato.h"
#include "historico.h"
#include "interior.h"
#include "polidibu.h"
#include "polig.h"
#include "polig_c.h"
#include "poliarray.h"
#include "prueba_composicion.h"
#include "prueba_dispositivo.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "tablapl2.h"
#include "tablaray.h"

namespace {

std::string directorio_prueba()
{
    std::string plantilla = ::testing::TempDir() + "cplanoXXXXXX";
    char *d = mkdtemp(plantilla.data());
    return d != NULL ? std::string(d) : std::string();
}

std::string graba(const cplano_t *p, BOOL *ok = nullptr)
{
    FILE *f = tmpfile();
    const BOOL r = cplano_graba(p, f);
    if (ok != nullptr) *ok = r;
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

struct Lector {
    FILE *f;
    ctxt_t t;
    Lector(const std::string &texto, const char *nombre)
    {
        f = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f);
        rewind(f);
        ctxt_abre(&t, f, nombre);
    }
    ~Lector()
    {
        ctxt_cierra(&t);
        fclose(f);
    }
};

class Hoja : public ::testing::Test {
protected:
    std::string dir;
    uint32_t contador = 0;
    formarray_t *formatos = nullptr, *falsos = nullptr;
    caj_t *cajetin = nullptr;
    tablarray_t *tablas = nullptr;
    void SetUp() override
    {
        dir = directorio_prueba();
        ASSERT_FALSE(dir.empty());
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A4", 297, 210));
        formarray_anyade_formato(formatos, formato_crea("A3", 420, 297));
        falsos = formarray_crea_falso();
        formarray_anyade_formato(falsos, formato_crea("FALSO1", 600, 297));
        cajetin = caj_crea(18, 6, "/usr/VELK/CAJETIN.FPL");
        tablas = tablarray_crea();
        Lector l("10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\nCAB.FPL\t\nSEP.FPL\t\nCIE.FPL\t\nPIE.FPL\t\n", "DIBUJOS.LST");
        ASSERT_TRUE(tablarray_anyade(tablas, 1, &l.t)) << l.t.error;
    }
    void TearDown() override
    {
        tablarray_libera(&tablas);
        caj_destruye(&cajetin);
        formarray_destruye(&formatos);
        formarray_destruye(&falsos);
        std::filesystem::remove_all(dir);
    }
    dibujos_t *dibujo(uint32_t familia, uint32_t piezas, uint32_t filas = 0)
    {
        dibujos_t *d = dibujos_crea_en_familia(familia, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        for (uint32_t i = 0; i < piezas; i++) {
            polidibu_t *p = polidibu_crea();
            interior_pon_fichero(p->interior, ("P" + std::to_string(i) + ".FPL").c_str(), 0, 0);
            p->x = 3 + i;
            p->y = 4;
            if (filas > 0) {
                datotabl_t *dt = datotabl_crea();
                dt->indice_tabla = 0;
                dt->num_filas_tabla = filas;
                dt->altura_filas = 2.5;
                arr_AnyadirULong(dt->indices_cabecera, 0);
                arr_AnyadirPuntero(p->datos_tabla, dt);
            }
            arr_AnyadirPuntero(d->poligonos, p);
        }
        return d;
    }
};

}   // namespace

TEST_F(Hoja, CreadaConSuHistoricoYSuFormatoEnCadaArray)
{
    cplano_t *p = cplano_crea(-1, 3, cajetin, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(contador, 1u);
    EXPECT_EQ(historico_num_estados(p->historico), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir + "/pla0.his"));
    EXPECT_EQ(p->num_plano, 3);
    EXPECT_EQ(p->tabla, nullptr);
    EXPECT_TRUE(cplano_esta_vacio(p));
    // -1 is the false size 0: 60 x 29.7.
    uint32_t i = 9;
    EXPECT_EQ(cplano_formato(p, formatos, falsos, &i), falsos);
    EXPECT_EQ(i, 0u);
    EXPECT_DOUBLE_EQ(cplano_ancho_formato(p, formatos, falsos), 60.0);
    EXPECT_DOUBLE_EQ(cplano_alto_formato(p, formatos, falsos), 29.7);
    // Its only free zone, state 0, is the usable area less the title block.
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    std::string error;
    ASSERT_TRUE(historico_lee_estado(p->historico, 0, zonas, claves, NULL, &error)) << error;
    ASSERT_EQ(arr_GetNumElementos(zonas), 1u);
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(zonas, 0)), 6u);
    EXPECT_STREQ(arr_GetCADENA(claves, 0), "SIN_NOMBRE");
    for (uint32_t k = 0; k < arr_GetNumElementos(zonas); k++) arr_Destruir((array_t *)arr_GetPuntero(zonas, k));
    for (uint32_t k = 0; k < arr_GetNumElementos(zonas); k++) arr_SetPuntero(zonas, k, NULL);
    arr_Destruir(zonas);
    arr_Destruir(claves);

    // Families: one, then a drawing of another.
    EXPECT_FALSE(cplano_mezcla_familias(p));
    EXPECT_EQ(cplano_anyade_dibujo(p, dibujo(2, 1)), 0u);
    EXPECT_EQ(cplano_anyade_dibujo(p, dibujo(2, 2)), 1u);
    EXPECT_FALSE(cplano_mezcla_familias(p));
    EXPECT_EQ(p->num_poligonos, 3);
    cplano_anyade_dibujo(p, dibujo(5, 1));
    EXPECT_TRUE(cplano_mezcla_familias(p));

    // A copy of an empty sheet has neither drawings nor table; its number stays.
    cplano_t *vacia = cplano_crea(1, 7, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(vacia, nullptr);
    cplano_t *copia = cplano_crea_vacio();
    copia->num_plano = 11;
    cplano_copia(copia, vacia);
    EXPECT_EQ(copia->dibujos, nullptr);
    EXPECT_EQ(copia->tabla, nullptr);
    EXPECT_EQ(copia->num_plano, 11);
    EXPECT_EQ(copia->formato_de_plano, 1);
    EXPECT_STREQ(copia->historico->nom_fich_esp_libre, vacia->historico->nom_fich_esp_libre);

    // Sizes that are not there.
    EXPECT_EQ(cplano_crea(2, 0, cajetin, formatos, falsos, &contador, dir.c_str()), nullptr);
    EXPECT_EQ(cplano_crea(-2, 0, cajetin, formatos, falsos, &contador, dir.c_str()), nullptr);
    cplano_borra_historico(p);
    EXPECT_FALSE(std::filesystem::exists(dir + "/pla0.his"));
    for (cplano_t *x : {p, vacia, copia}) cplano_destruye(&x);
}

TEST_F(Hoja, FormaGuardadaIdaYVueltaYFallosDelLector)
{
    cplano_t *p = cplano_crea(-1, 4, cajetin, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    p->origen_x = 0.5;
    p->origen_y = 12;
    p->marcado = 1;
    p->caj_simplificado = 0;
    p->tabla_simplificada = p->tabla_fija = 0;
    dibujos_t *a = dibujo(1, 2, 3), *b = dibujo(1, 1);
    cplano_anyade_dibujo(p, a);
    cplano_anyade_dibujo(p, b);
    ASSERT_TRUE(tablas_mete_dibujo(&p->tabla, 0, a, p->formato_de_plano, p->cajetin, tablas, formatos, falsos));
    BOOL ok;
    const std::string texto = graba(p, &ok);
    ASSERT_TRUE(ok);
    // The head: two drawings, the origin (0.5 below 0.999999 in %lg), the
    // false size 0 as -1, three pieces, then the title block.
    EXPECT_EQ(texto.rfind("2\t\n0.5\t12.000000\t\n-1\t\n3\t\n", 0), 0u) << texto.substr(0, 60);

    cplano_t *r = cplano_crea_vacio();
    r->num_plano = 4;
    BOOL falso = FALSO;
    std::string aviso;
    {
        Lector l(texto, "LUMBRA.EDI");
        ASSERT_TRUE(cplano_lee(r, &l.t, 1, tablas, formatos, falsos, &falso, &aviso)) << l.t.error;
    }
    EXPECT_TRUE(falso);
    EXPECT_EQ(aviso, "");
    EXPECT_EQ(graba(r), texto);
    EXPECT_EQ(r->num_plano, 4);
    EXPECT_EQ(r->marcado, 0);
    EXPECT_EQ(r->caj_simplificado, 1);
    EXPECT_EQ(r->tabla_simplificada, 1);
    EXPECT_EQ(r->tabla_fija, 1);
    EXPECT_EQ(r->num_poligonos, 3);
    ASSERT_NE(r->tabla, nullptr);
    EXPECT_EQ(arr_GetNumElementos(r->tabla), 1u);

    // A sheet without table writes a single 0 there and reads back without one.
    cplano_t *sin = cplano_crea(0, 0, NULL, formatos, falsos, &contador, dir.c_str());
    const std::string texto_sin = graba(sin);
    cplano_t *r2 = cplano_crea_vacio();
    {
        Lector l(texto_sin, "LUMBRA.EDI");
        ASSERT_TRUE(cplano_lee(r2, &l.t, 1, tablas, formatos, falsos, &falso, NULL)) << l.t.error;
    }
    EXPECT_FALSE(falso);
    EXPECT_EQ(r2->tabla, nullptr);
    EXPECT_EQ(r2->dibujos, nullptr);

    // The writer refuses a size that 16 bits cannot hold.
    sin->formato_de_plano = 40000;
    EXPECT_EQ(graba(sin, &ok), "");
    EXPECT_FALSE(ok);

    struct caso {
        std::string de, a, error;
    };
    const std::vector<caso> casos = {
        {"-1\t\n3\t\n", "40000\t\n3\t\n", "LUMBRA.EDI, línea 3: número fuera de rango"},
        {"-1\t\n3\t\n", "-2\t\n3\t\n", "LUMBRA.EDI, línea 3: formato falso que no está en la composición"},
        {"-1\t\n3\t\n", "2\t\n3\t\n", "LUMBRA.EDI, línea 3: formato que no está en los formatos del periférico"},
        {"2\t\n0.5", "4000000000\t\n0.5", "LUMBRA.EDI, línea 1: la cuenta pasa del final del fichero"},
        {"2\t\n0.5\t12.000000", "2\t\n0.5\tx", "LUMBRA.EDI, línea 2: número real no válido"},
    };
    for (const caso &c : casos) {
        std::string danyado = texto;
        danyado.replace(danyado.find(c.de), c.de.size(), c.a);
        Lector l(danyado, "LUMBRA.EDI");
        EXPECT_FALSE(cplano_lee(r2, &l.t, 1, tablas, formatos, falsos, NULL, NULL)) << c.a;
        EXPECT_EQ(l.t.error, c.error) << c.a;
        EXPECT_EQ(r2->formato_de_plano, 0) << "a refused sheet is left as it was";
    }
    for (size_t corte = 0; corte < texto.size(); corte = texto.find('\n', corte) + 1) {
        Lector l(texto.substr(0, corte), "LUMBRA.EDI");
        EXPECT_FALSE(cplano_lee(r2, &l.t, 1, tablas, formatos, falsos, NULL, NULL)) << corte;
        EXPECT_EQ(r2->dibujos, nullptr) << corte;
    }
    // A stored piece count that disagrees with the drawings: theirs wins, said once.
    std::string otra = texto;
    otra.replace(otra.find("-1\t\n3\t\n"), 7, "-1\t\n5\t\n");
    {
        Lector l(otra, "LUMBRA.EDI");
        aviso.clear();
        ASSERT_TRUE(cplano_lee(r2, &l.t, 1, tablas, formatos, falsos, NULL, &aviso)) << l.t.error;
        EXPECT_EQ(r2->num_poligonos, 3);
        EXPECT_EQ(aviso, "LUMBRA.EDI, línea 4: 5 piezas guardadas, 3 en los dibujos");
    }
    for (cplano_t *x : {p, r, sin, r2}) cplano_destruye(&x);
}

namespace {

// The area of the zones of a history state.
double area_estado(const cplano_t *p, uint32_t i)
{
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    std::string error;
    double a = -1;
    if (historico_lee_estado(p->historico, i, zonas, claves, NULL, &error)) a = poliarray_suma_areas(zonas);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    return a;
}

}   // namespace

TEST_F(Hoja, LosDibujosOcupanZonasLibresYLosGemelosNoOcupanSitio)
{
    UnidadPrueba unidad;
    idx_crea_fichero("/usr/VELK/CONTORNO", 40);
    idx_fichero_t *contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
    auto contorno = [&](const char *clave, double ancho, double alto) {
        char *c = idx_clave_rellena(contornos, clave);
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        ASSERT_TRUE(polig_graba_idx(contornos, c, r, clave));
        arr_Destruir(r);
        mem_free(c);
    };
    auto de_una_pieza = [](const char *clave) {
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave, 0, 0);
        arr_AnyadirPuntero(d->poligonos, pz);
        return d;
    };
    contorno("A.FPL", 10, 8);
    contorno("B.FPL", 10, 8);
    contorno("ANCHO.FPL", 26.7, 2);
    // A4 (29.7 x 21) without title block: usable 26.7 x 20 from (2.5, 0.5).
    cplano_t *p = cplano_crea(0, 2, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(area_estado(p, 0), 26.7 * 20, 1e-9);
    // As wide as the zone, not wider: it does not fit, nothing changes.
    dibujos_t *ancho = de_una_pieza("ANCHO.FPL");
    EXPECT_FALSE(cplano_coloca_dibujo(p, ancho, contornos, &contador, dir.c_str()));
    EXPECT_TRUE(cplano_esta_vacio(p));
    EXPECT_EQ(historico_num_estados(p->historico), 1u);
    dibujos_destruye(&ancho);

    dibujos_t *a = de_una_pieza("A.FPL"), *b = de_una_pieza("B.FPL"), *a2 = de_una_pieza("A.FPL");
    ASSERT_TRUE(cplano_coloca_dibujo(p, a, contornos, &contador, dir.c_str()));
    ASSERT_TRUE(cplano_coloca_dibujo(p, b, contornos, &contador, dir.c_str()));
    EXPECT_EQ(a->plano, 2u);
    // Each took 80 of the area, inside the usable area, not over the other.
    EXPECT_NEAR(area_estado(p, 2), 26.7 * 20 - 160, 1e-6);
    const polidibu_t *pa = dibujos_poligono(a, 0), *pb = dibujos_poligono(b, 0);
    for (const polidibu_t *q : {pa, pb}) {
        EXPECT_GE(q->x, 2.5 - 1e-9);
        EXPECT_LE(q->x + 10, 29.2 + 1e-9);
        EXPECT_GE(q->y, 0.5 - 1e-9);
        EXPECT_LE(q->y + 8, 20.5 + 1e-9);
    }
    EXPECT_TRUE(pb->x >= pa->x + 10 - 1e-9 || pb->x + 10 <= pa->x + 1e-9 || pb->y >= pa->y + 8 - 1e-9 ||
                pb->y + 8 <= pa->y + 1e-9)
        << "(" << pa->x << ", " << pa->y << ") and (" << pb->x << ", " << pb->y << ")";
    // A piece whose key is on the sheet is hidden at its place, taking no room.
    ASSERT_TRUE(cplano_coloca_dibujo(p, a2, contornos, &contador, dir.c_str()));
    EXPECT_EQ(dibujos_esta_oculto(a2, 0), 1);
    EXPECT_EQ(a2->ocultados, 1u);
    EXPECT_EQ(dibujos_poligono(a2, 0)->x, pa->x);
    EXPECT_EQ(dibujos_poligono(a2, 0)->y, pa->y);
    EXPECT_NEAR(area_estado(p, 3), area_estado(p, 2), 1e-9);
    EXPECT_EQ(p->num_poligonos, 3);
    uint32_t j = 9, k = 9;
    ASSERT_TRUE(cplano_busca_clave(p, &j, &k, "B.FPL"));
    EXPECT_EQ(j, 1u);
    EXPECT_FALSE(cplano_busca_clave(p, &j, &k, "C.FPL"));
    // a2 (drawing 2) is a's hidden twin.
    ASSERT_TRUE(cplano_busca_gemelo(p, 0, &j, &k, 0, 0));
    EXPECT_EQ(j, 2u);
    EXPECT_FALSE(cplano_busca_gemelo(p, 3, &j, &k, 0, 0));
    EXPECT_FALSE(cplano_busca_gemelo_visible(p, &j, &k, 0, 0));
    ASSERT_TRUE(cplano_busca_gemelo_oculto(p, &j, &k, 0, 0));
    EXPECT_EQ(j, 2u);
    ASSERT_TRUE(cplano_busca_gemelo_visible(p, &j, &k, 2, 0));
    EXPECT_EQ(j, 0u);
    EXPECT_FALSE(cplano_busca_gemelo(p, 0, &j, &k, 1, 0)) << "b has no twin";
    ASSERT_TRUE(cplano_busca_fpl(p, "A.FPL", &j, &k));
    EXPECT_EQ(j, 0u) << "the visible one";
    // Moving a piece moves its twin.
    cplano_mueve_poligono(p, 0, 0, 15, 1);
    EXPECT_EQ(dibujos_poligono(a2, 0)->x, 15.0);
    EXPECT_EQ(dibujos_poligono(a2, 0)->y, 1.0);

    // A new size only for a sheet without drawings.
    EXPECT_FALSE(cplano_cambia_formato(p, 1, NULL, formatos, falsos, &contador, dir.c_str()));
    cplano_t *vacia = cplano_crea(0, 3, NULL, formatos, falsos, &contador, dir.c_str());
    const std::string viejo = vacia->historico->nom_fich_esp_libre;
    ASSERT_TRUE(cplano_cambia_formato(vacia, 1, cajetin, formatos, falsos, &contador, dir.c_str()));
    EXPECT_FALSE(std::filesystem::exists(viejo));
    EXPECT_EQ(vacia->formato_de_plano, 1);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(cplano_zonas_libres(vacia, zonas, claves));
    EXPECT_STREQ(arr_GetCADENA(claves, 0), "ZONA_DIBUJO");
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(zonas, 0)), 6u);   // the title block cut out
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    EXPECT_FALSE(cplano_cambia_formato(vacia, 5, NULL, formatos, falsos, &contador, dir.c_str()));
    EXPECT_EQ(vacia->formato_de_plano, 1);
    cplano_destruye(&vacia);

    // Taking drawings off: the first (its table rows go, the rest keep
    // theirs renumbered), then the others down to an empty sheet.
    datotabl_t *dt = datotabl_crea();
    dt->indice_tabla = 0;
    dt->num_filas_tabla = 2;
    dt->altura_filas = 1.0;
    arr_AnyadirPuntero(dibujos_poligono(b, 0)->datos_tabla, dt);
    ASSERT_TRUE(tablas_mete_dibujo(&p->tabla, 1, b, p->formato_de_plano, p->cajetin, tablas, formatos, falsos));
    p->marcado = 1;
    EXPECT_FALSE(cplano_quita_dibujo(p, 0, CIERTO, tablas));
    EXPECT_EQ(cplano_num_dibujos(p), 2u);
    EXPECT_EQ(p->num_poligonos, 2);
    EXPECT_EQ(tablas_numero_fila(p->tabla, 0, 0, 0, 0), 0) << "b's rows are drawing 0's now";
    EXPECT_FALSE(cplano_quita_dibujo(p, 0, FALSO, tablas));   // b, detached
    EXPECT_EQ(p->tabla, nullptr);
    dibujos_destruye(&b);
    EXPECT_TRUE(cplano_quita_dibujo(p, 0, CIERTO, tablas));
    EXPECT_EQ(p->dibujos, nullptr);
    EXPECT_EQ(p->num_poligonos, 0);
    EXPECT_EQ(p->marcado, 0);
    EXPECT_EQ(p->caj_simplificado + p->tabla_simplificada + p->tabla_fija, 3);
    cplano_destruye(&p);
    idx_cierra_abierto(contornos);
}

TEST_F(Hoja, ConTablaLosDibujosNoLaPisanYLosEstadosNoDependenDeElla)
{
    UnidadPrueba unidad;
    idx_crea_fichero("/usr/VELK/CONTORNO", 40);
    idx_fichero_t *contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
    auto de_una_pieza = [&](const std::string &clave, double ancho, double alto, uint32_t filas) {
        char *c = idx_clave_rellena(contornos, clave.c_str());
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        EXPECT_TRUE(polig_graba_idx(contornos, c, r, clave.c_str()));
        arr_Destruir(r);
        mem_free(c);
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave.c_str(), 0, 0);
        if (filas > 0) {
            datotabl_t *dt = datotabl_crea();
            dt->indice_tabla = 0;
            dt->num_filas_tabla = filas;
            dt->altura_filas = 5.0;
            arr_AnyadirULong(dt->indices_cabecera, 0);
            arr_AnyadirULong(dt->indices_pie, 0);
            arr_AnyadirPuntero(pz->datos_tabla, dt);
        }
        arr_AnyadirPuntero(d->poligonos, pz);
        return d;
    };
    // The false A3 (60 x 29.7) with the 18 x 6 title block: usable area
    // 57 x 28.7 less 108.  The drawing's 5 of rows make a table 10 wide and
    // 6.5 high at the upper right: x 49.5 .. 59.5, y 22.7 .. 29.2.
    cplano_t *p = cplano_crea(-1, 0, cajetin, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    const double util = 57 * 28.7 - 108;
    dibujos_t *con_filas = de_una_pieza("R.FPL", 10, 8, 3);
    ASSERT_TRUE(cplano_mete_dibujo(p, con_filas, contornos, tablas, formatos, falsos, &contador, dir.c_str()));
    ASSERT_NE(p->tabla, nullptr);
    const subtabla_t *col = (const subtabla_t *)arr_GetPuntero(p->tabla, 0);
    EXPECT_DOUBLE_EQ(col->inicio_x, 59.5);
    // The stored state holds the table's area as free; the zones to place
    // in have it cut out.
    EXPECT_NEAR(area_estado(p, 1), util - 80, 1e-6);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(cplano_zonas_libres(p, zonas, claves));
    EXPECT_NEAR(poliarray_suma_areas(zonas), util - 80 - 65, 1e-6);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    // Drawings placed after it keep off the table.
    for (int k = 0; k < 6; k++) {
        dibujos_t *d = de_una_pieza("D" + std::to_string(k) + ".FPL", 9, 7, 0);
        if (!cplano_mete_dibujo(p, d, contornos, tablas, formatos, falsos, &contador, dir.c_str())) {
            dibujos_destruye(&d);
            continue;
        }
        const polidibu_t *q = dibujos_poligono(d, 0);
        const bool fuera = q->x + 9 <= 49.5 + 1e-6 || q->y + 7 <= 22.7 + 1e-6;
        EXPECT_TRUE(fuera) << k << ": (" << q->x << ", " << q->y << ")";
    }
    EXPECT_GE(cplano_num_dibujos(p), 4u);
    uint32_t cubierto = 0;
    array_t *contorno = NULL;
    tablas_contorno(p->tabla, &contorno);
    EXPECT_EQ(cplano_tabla_solapa(p, contorno, CIERTO, &cubierto, contornos, formatos, falsos), 0);
    EXPECT_EQ(cubierto, 65535u);
    // An outline past the sheet's right edge is out of the border.
    array_t *fuera = prueba_rectangulo(55, 20, 62, 29);
    EXPECT_EQ(cplano_tabla_solapa(p, fuera, CIERTO, &cubierto, contornos, formatos, falsos), 1);
    EXPECT_EQ(cubierto, cplano_num_dibujos(p));
    arr_Destruir(fuera);
    // An outline over the first drawing's piece.
    const polidibu_t *r0 = dibujos_poligono(cplano_dibujo(p, 0), 0);
    array_t *encima = prueba_rectangulo(r0->x + 1, r0->y + 1, r0->x + 3, r0->y + 3);
    EXPECT_EQ(cplano_tabla_solapa(p, encima, CIERTO, &cubierto, contornos, formatos, falsos), 2);
    EXPECT_EQ(cubierto, 0u);
    arr_Destruir(encima);
    // No placed piece leaves the border or overlaps another; moved onto
    // the table, one does.
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++)
        EXPECT_FALSE(cplano_poligono_solapa(p, j, 0, contornos, formatos, falsos)) << j;
    polidibu_t *ultima = dibujos_poligono(cplano_dibujo(p, cplano_num_dibujos(p) - 1), 0);
    const double ux = ultima->x, uy = ultima->y;
    ultima->x = 50;
    ultima->y = 22;
    EXPECT_TRUE(cplano_poligono_solapa(p, cplano_num_dibujos(p) - 1, 0, contornos, formatos, falsos));
    ultima->x = ux;
    ultima->y = uy;
    arr_Destruir(contorno);
    // The border: the usable area with the table cut out of its upper right.
    array_t *bordes = arr_Crear(0, elem_PUNTERO, 0), *claves_b = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(cplano_poligono_borde(p, bordes, CIERTO, formatos, falsos));
    const std::vector<std::pair<double, double>> borde = {{2.5, 0.5},  {41.5, 0.5},  {41.5, 6.5}, {59.5, 6.5},
                                                          {59.5, 22.7}, {49.5, 22.7}, {49.5, 29.2}, {2.5, 29.2}};
    const array_t *b0 = (const array_t *)arr_GetPuntero(bordes, 0);
    ASSERT_EQ(arr_GetNumElementos(b0), borde.size());
    for (uint32_t v = 0; v < arr_GetNumElementos(b0); v++) {
        double bx, by;
        arr_GetPunto2D(b0, v, &bx, &by);
        EXPECT_NEAR(bx, borde[v].first, 1e-9) << v;
        EXPECT_NEAR(by, borde[v].second, 1e-9) << v;
    }
    poliarray_destruye(&bordes);
    bordes = arr_Crear(0, elem_PUNTERO, 0);
    const uint32_t n = cplano_poligonos_y_borde(p, bordes, claves_b, FALSO, contornos, formatos, falsos);
    EXPECT_EQ(n, cplano_num_dibujos(p) + 1);
    EXPECT_STREQ(arr_GetCADENA(claves_b, n - 1), "BORDE_DEL_PLANO");
    EXPECT_STREQ(arr_GetCADENA(claves_b, 0), "R.FPL");
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(bordes, n - 1)), 6u);   // without the table
    poliarray_destruye(&bordes);
    arr_Destruir(claves_b);
    // Rows that would not fit the usable area: refused, the sheet as it was.
    const uint32_t antes = cplano_num_dibujos(p);
    dibujos_t *alto = de_una_pieza("ALTO.FPL", 2, 2, 1);
    ((datotabl_t *)arr_GetPuntero(dibujos_poligono(alto, 0)->datos_tabla, 0))->altura_filas = 40;
    EXPECT_FALSE(cplano_mete_dibujo(p, alto, contornos, tablas, formatos, falsos, &contador, dir.c_str()));
    EXPECT_EQ(cplano_num_dibujos(p), antes);
    EXPECT_EQ(arr_GetNumElementos(p->tabla), 1u);
    dibujos_destruye(&alto);
    cplano_destruye(&p);
    idx_cierra_abierto(contornos);
}

TEST_F(Hoja, DibujosEnSuSitioParaRehacerElHistorico)
{
    UnidadPrueba unidad;
    idx_crea_fichero("/usr/VELK/CONTORNO", 40);
    idx_fichero_t *contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
    auto en = [&](const char *clave, double ancho, double alto, double x, double y) {
        char *c = idx_clave_rellena(contornos, clave);
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        EXPECT_TRUE(polig_graba_idx(contornos, c, r, clave));
        arr_Destruir(r);
        mem_free(c);
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave, 0, 0);
        pz->x = x;
        pz->y = y;
        arr_AnyadirPuntero(d->poligonos, pz);
        return d;
    };
    // A4 without title block: 26.7 x 20 from (2.5, 0.5).  A drawing in the
    // upper-left corner is cut out of the zone's edge.
    cplano_t *p = cplano_crea(0, 1, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, en("A.FPL", 10, 8, 2.5, 12.5), contornos, &contador, dir.c_str()));
    EXPECT_NEAR(area_estado(p, 1), 26.7 * 20 - 80, 1e-6);
    EXPECT_EQ(cplano_dibujo(p, 0)->plano, 1u);
    // One lying off the sheet finds no zone: refused, the sheet as it was.
    dibujos_t *fuera = en("F.FPL", 3, 3, 100, 100);
    EXPECT_FALSE(cplano_coloca_dibujo_fijo(p, fuera, contornos, &contador, dir.c_str()));
    EXPECT_EQ(cplano_num_dibujos(p), 1u);
    EXPECT_EQ(historico_num_estados(p->historico), 2u);
    dibujos_destruye(&fuera);
    // One inside the zone, touching no edge: the zone is split along its
    // bottom edge (y = 5), so that it is cut out like any other and takes
    // its 9 of the area; no zone is left that takes nothing.
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, en("H.FPL", 3, 3, 15, 5), contornos, &contador, dir.c_str()));
    EXPECT_NEAR(area_estado(p, 2), 26.7 * 20 - 80 - 9, 1e-6);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(cplano_zonas_libres(p, zonas, claves));
    bool hueco = false;
    for (uint32_t k = 0; k < arr_GetNumElementos(claves); k++)
        hueco = hueco || std::string(arr_GetCADENA(claves, k)) == "NO_USAR";
    EXPECT_FALSE(hueco);
    for (uint32_t k = 0; k < arr_GetNumElementos(zonas); k++) {
        // No free zone reaches into the piece's square (15, 5)-(18, 8).
        const array_t *z = (const array_t *)arr_GetPuntero(zonas, k);
        EXPECT_NE(polig_situacion_punto(z, 16.5, 6.5), 0) << "zone " << k;
    }
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    // A line through every edge of a piece would cross another piece still
    // to come: it stays as a zone that takes nothing.
    array_t *obstaculos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(obstaculos, prueba_rectangulo(19, 13, 28, 20));   // across y = 14 and y = 16
    arr_AnyadirPuntero(obstaculos, prueba_rectangulo(20, 2, 22, 19));    // across x = 21
    arr_AnyadirPuntero(obstaculos, prueba_rectangulo(24, 2, 26, 12));    // across x = 25
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, en("I.FPL", 4, 2, 21, 14), contornos, &contador, dir.c_str(),
                                          obstaculos));
    poliarray_destruye(&obstaculos);
    zonas = arr_Crear(0, elem_PUNTERO, 0);
    claves = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(cplano_zonas_libres(p, zonas, claves));
    hueco = false;
    for (uint32_t k = 0; k < arr_GetNumElementos(claves); k++)
        hueco = hueco || std::string(arr_GetCADENA(claves, k)) == "NO_USAR";
    EXPECT_TRUE(hueco);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    cplano_destruye(&p);
    idx_cierra_abierto(contornos);
}

TEST_F(Hoja, LaTablaQueCubreUnDibujoLoVuelveAColocarOTodoQuedaComoEstaba)
{
    UnidadPrueba unidad;
    idx_crea_fichero("/usr/VELK/CONTORNO", 40);
    idx_fichero_t *contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
    auto en = [&](const char *clave, double ancho, double alto, double x, double y, uint32_t filas) {
        char *c = idx_clave_rellena(contornos, clave);
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        EXPECT_TRUE(polig_graba_idx(contornos, c, r, clave));
        arr_Destruir(r);
        mem_free(c);
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave, 0, 0);
        pz->x = x;
        pz->y = y;
        if (filas > 0) {
            datotabl_t *dt = datotabl_crea();
            dt->indice_tabla = 0;
            dt->num_filas_tabla = filas;
            dt->altura_filas = 5.0;
            arr_AnyadirULong(dt->indices_cabecera, 0);
            arr_AnyadirULong(dt->indices_pie, 0);
            arr_AnyadirPuntero(pz->datos_tabla, dt);
        }
        arr_AnyadirPuntero(d->poligonos, pz);
        return d;
    };
    // False A3 with the 18 x 6 title block; the table a drawing's rows make
    // takes x 49.5 .. 59.5, y 22.7 .. 29.2.  A 9 x 7 drawing sits under it,
    // at (50, 22).
    cplano_t *p = cplano_crea(-1, 0, cajetin, formatos, falsos, &contador, dir.c_str());
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, en("X.FPL", 9, 7, 50, 22, 0), contornos, &contador, dir.c_str()));
    const std::string historico_antes = p->historico->nom_fich_esp_libre;
    dibujos_t *r = en("R.FPL", 10, 8, 0, 0, 3);
    ASSERT_TRUE(cplano_mete_dibujo(p, r, contornos, tablas, formatos, falsos, &contador, dir.c_str()));
    // X was placed again off the table, then R; the old history file is gone.
    ASSERT_EQ(cplano_num_dibujos(p), 2u);
    const polidibu_t *x = dibujos_poligono(cplano_dibujo(p, 0), 0);
    EXPECT_TRUE(x->x + 9 <= 49.5 + 1e-6 || x->y + 7 <= 22.7 + 1e-6) << "(" << x->x << ", " << x->y << ")";
    EXPECT_EQ(cplano_dibujo(p, 1), r);
    EXPECT_EQ(historico_num_estados(p->historico), 3u);
    EXPECT_FALSE(std::filesystem::exists(historico_antes));
    EXPECT_TRUE(std::filesystem::exists(p->historico->nom_fich_esp_libre));
    cplano_destruye(&p);

    // A 50 x 20 drawing under the table's corner no longer fits beside it
    // (16.2 of height above the title block): the sheet keeps its drawing
    // where it was, no table and its history.
    p = cplano_crea(-1, 0, cajetin, formatos, falsos, &contador, dir.c_str());
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, en("G.FPL", 50, 20, 9.5, 8.7, 0), contornos, &contador, dir.c_str()));
    const std::string historico = p->historico->nom_fich_esp_libre;
    dibujos_t *r2 = en("R2.FPL", 5, 5, 0, 0, 3);
    EXPECT_FALSE(cplano_mete_dibujo(p, r2, contornos, tablas, formatos, falsos, &contador, dir.c_str()));
    ASSERT_EQ(cplano_num_dibujos(p), 1u);
    EXPECT_EQ(dibujos_poligono(cplano_dibujo(p, 0), 0)->x, 9.5);
    EXPECT_EQ(p->tabla, nullptr);
    EXPECT_EQ(p->num_poligonos, 1);
    EXPECT_EQ(std::string(p->historico->nom_fich_esp_libre), historico);
    EXPECT_EQ(historico_num_estados(p->historico), 2u);
    EXPECT_NEAR(area_estado(p, 1), 57 * 28.7 - 108 - 1000, 1e-6);
    dibujos_destruye(&r2);
    cplano_destruye(&p);
    idx_cierra_abierto(contornos);
}

TEST_F(Hoja, DibujadaEnUnaSalidaConSuCajetinYSusDibujosEnSuSitio)
{
    UnidadPrueba unidad;
    std::filesystem::create_directories(unidad.en("usr/VELK/OBRA"));
    // both plot files in metres on paper: the title block's line 1 cm, the drawing's 1 m
    for (const char *f : {"/usr/VELK/OBRA/CAJ.FPL", "/usr/VELK/OBRA/D.FPL"}) {
        vplan_salida_t *s = vplan_crea_salida_fpl(f);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0, 0, std::string(f).find("CAJ") != std::string::npos ? 0.01 : 1, 0);
        vplan_cierra_salida(s);
    }
    idx_crea_fichero("/usr/VELK/CONTORNO", 40);
    idx_fichero_t *contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
    char *c = idx_clave_rellena(contornos, "/usr/VELK/OBRA/D.FPL");
    array_t *r = prueba_rectangulo(0, 0, 4, 3);
    ASSERT_TRUE(polig_graba_idx(contornos, c, r, "D"));
    arr_Destruir(r);
    mem_free(c);
    caj_t *caj = caj_crea(18, 6, "/usr/VELK/OBRA/CAJ.FPL");
    // A4 (29.7 x 21): the title block from (29.7 - 0.5 - 18, 0.5).
    cplano_t *p = cplano_crea(0, 0, caj, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    dibujos_t *d = dibujos_crea_en_familia(0, 0);
    d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    polidibu_t *pz = polidibu_crea();
    interior_pon_fichero(pz->interior, "/usr/VELK/OBRA/D.FPL", 0, 0);
    pz->x = 5;
    pz->y = 10;
    arr_AnyadirPuntero(d->poligonos, pz);
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, d, contornos, &contador, dir.c_str()));
    p->origen_x = 100;   // the view's place counts only on the screen

    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre(SALIDA_HDC);
    disp.olvida();
    uint32_t faltan = 9;
    ASSERT_TRUE(cplano_dibuja(p, salida, contornos, FALSO, FALSO, NULL, 0, tablas, formatos, falsos, &faltan));
    EXPECT_EQ(faltan, 0u);
    // Off the screen a piece in contour view is drawn in full too.
    const std::string todas = disp.todas();
    EXPECT_NE(todas.find("linea 11.2 0.5 12.2 0.5\n"), std::string::npos) << todas;
    // the drawing's plot file is in metres on paper: its 1 m line is 100 cm
    // on the sheet, as the title block's 0.01 m line is 1 cm above
    EXPECT_NE(todas.find("linea 5 10 105 10\n"), std::string::npos) << todas;
    vplan_cierra_salida(salida);

    // Picks in the composition view, the sheet at x 100.
    EXPECT_TRUE(cplano_punto_en_cajetin(p, 112, 3, formatos, falsos));
    EXPECT_TRUE(cplano_punto_en_cajetin(p, 111.2, 0.5, formatos, falsos));
    EXPECT_FALSE(cplano_punto_en_cajetin(p, 12, 3, formatos, falsos));
    EXPECT_FALSE(cplano_punto_en_cajetin(p, 105, 3, formatos, falsos));
    EXPECT_FALSE(cplano_punto_en_tabla(p, 105, 20));
    // A sheet whose size is not there draws nothing.
    p->formato_de_plano = 7;
    EXPECT_FALSE(cplano_dibuja(p, salida = disp.abre(SALIDA_HDC), contornos, FALSO, FALSO, NULL, 0, tablas, formatos,
                               falsos));
    vplan_cierra_salida(salida);
    p->formato_de_plano = 0;
    cplano_destruye(&p);
    caj_destruye(&caj);
    idx_cierra_abierto(contornos);
}
