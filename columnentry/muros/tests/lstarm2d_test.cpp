// The listing of the reinforcement of walls: the tables of a group, its
// legend, the notices while walls are offered, the detail of a failing
// node, and the figures as the listing shows them.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "convers.h"
#include "formlist.h"
#include "datcalc.h"
#include "esftrian.h"
#include "lstarm2d.h"
#include "obcmbtab.h"
#include "materiales_muros.h"
#include "plat_cp.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"

namespace {

std::vector<std::string> s_avisos;   // what the notice routine was handed

int16_t aviso(const char *formato, ...)
{
    char b[512];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(b, sizeof b, formato, ap);
    va_end(ap);
    s_avisos.push_back(b);
    return 1;
}

std::string M(uint16_t n) { return msg_texto(LSTARM2D_CATALOGO, n); }

// One wall as a caller hands it: its arrays kept until the group is freed.
struct Muro {
    std::string nombre;
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    array_t *armados = arr_Crear(0, elem_PUNTERO, 0);
    array_t *izq = arr_Crear(0, elem_DOUBLE, 0);
    array_t *der = arr_Crear(0, elem_DOUBLE, 0);
    explicit Muro(const char *n) : nombre(n) {}
    Muro(const Muro &) = delete;
    ~Muro()
    {
        arr_DestruirPunteros(armados, [](void *a) { armado2d_Libera((armado2d_t *)a); });
        arr_Destruir(nombres);
        arr_Destruir(izq);
        arr_Destruir(der);
    }
    armado2d_t *pieza(const char *n, double ancho_izq, double ancho_der, std::initializer_list<uint16_t> codigos,
                      double factor = 1.0, int32_t error = PANT_NO_ERROR)
    {
        armado2d_t *a = armado2d_Crea();
        a->errores_criterios = arr_Crear(0, elem_U_SHORT, 0);
        for (uint16_t c : codigos) arr_AnyadirUShort(a->errores_criterios, c);
        a->factor_cumplimiento = factor;
        a->error = error;
        arr_AnyadirCADENA(nombres, n);
        arr_AnyadirPuntero(armados, a);
        arr_AnyadirDouble(izq, ancho_izq);
        arr_AnyadirDouble(der, ancho_der);
        return a;
    }
    void ofrece(lstarm2d_t *g) { lstarm2d_NuevoArmado(g, nombre.c_str(), nombres, armados, izq, der, aviso); }
};

class ListadoMuros : public MaterialesMuros {
protected:
    void SetUp() override
    {
        MaterialesMuros::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        s_avisos.clear();
    }
    void TearDown() override
    {
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        MaterialesMuros::TearDown();
    }
    // What the listing writes, laid out 100 wide without pages, the frames
    // drawn with - | and +, trailing blanks cut, in UTF-8.
    template <class F>
    std::string listado(F escribe)
    {
        listado_t *l = vlist_abre_listado("/MUROS.LST", 0);
        escribe(l);
        vlist_cierra_listado(l);
        FILE *f = lc_fopen("/MUROS.LST", "rb", "prueba", __LINE__);
        std::string bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((char)c);
        lc_fclose(f);
        array_t *e = arr_Crear(0, elem_CADENA, 0);
        for (size_t i = 0; i < bytes.size();) {
            size_t fin = bytes.find("\r\n", i);
            if (fin == std::string::npos) fin = bytes.size();
            arr_AnyadirCADENA(e, bytes.substr(i, fin - i).c_str());
            i = fin + 2;
        }
        array_t *s = arr_Crear(0, elem_CADENA, 0);
        flist_formatea(e, s, FORMLIST_SIN_PAGINAS, 100, FORMLIST_IMPRESORA, NULL);
        std::string r;
        for (uint32_t k = 0; k < arr_GetNumElementos(s); k++) {
            std::string t;
            for (unsigned char ch : std::string(arr_GetCADENA(s, k))) {
                if (ch == 196) t += '-';
                else if (ch == 179) t += '|';
                else if (ch == 180 || ch == 191 || (ch >= 192 && ch <= 197) || ch == 217 || ch == 218) t += '+';
                else t += (char)ch;
            }
            while (!t.empty() && t.back() == ' ') t.pop_back();
            char u[VELKLIST_TAM_BUFFER * 2];
            plat_oem_a_utf8(t.c_str(), u, sizeof u);
            r += std::string(u) + "\n";
        }
        arr_Destruir(e);
        arr_Destruir(s);
        return r;
    }
    std::string grupo(std::initializer_list<Muro *> muros)
    {
        lstarm2d_t *g = lstarm2d_crea_grupo();
        for (Muro *m : muros) m->ofrece(g);
        const std::string r = listado([&](listado_t *l) { lstarm2d_lista_grupo(l, g, serie(), serie()); });
        lstarm2d_libera_grupo(g);
        return r;
    }

    int32_t sistema_ = 1;
};

TEST_F(ListadoMuros, PorcentajeNuncaCienPorDebajoDeUno)
{
    struct caso {
        double fraccion, mostrado;
    };
    for (const caso &c : {caso{0.9996, 99.9}, caso{0.9994, 99.9}, caso{1.0, 100.0}, caso{0.95, 95.0},
                          caso{0.5, 50.0}, caso{0.12345, 12.3}, caso{0.0, 0.0}})
        EXPECT_DOUBLE_EQ(lstarm2d_porcentaje(c.fraccion), c.mostrado) << c.fraccion;
}

TEST_F(ListadoMuros, NombresYNumerosDePlanta)
{
    EXPECT_EQ(lstarm2d_numero_planta(2, 0), 3);
    array_t *n = lstarm2d_nombres_plantas(2, 3);
    ASSERT_EQ(arr_GetNumElementos(n), 3u);
    EXPECT_EQ(std::string(arr_GetCADENA(n, 0)), M(180) + " 3");
    EXPECT_EQ(std::string(arr_GetCADENA(n, 2)), M(180) + " 5");
    arr_Destruir(n);
    // the last number a floor can take: reported, and bounded
    uint16_t npl = 0;
    const auto informes = prueba_informes([&] { npl = lstarm2d_numero_planta(65533, 1); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("npl < USHRT_MAX"), std::string::npos);
    EXPECT_LT(npl, USHRT_MAX);
}

// Two walls: M1 with a tied piece (CMinT) and a piece at 99.96 % breaking
// SMaxVd and CMinVd; M2 with a piece at 95 %, a piece breaking CMinVd again
// and Ee, and then a piece in error, which ends its rows.  The legend lists
// the four codes once each in ascending order; the factor and criteria
// notices come once a group.
TEST_F(ListadoMuros, TablasDeDosMurosConLeyenda)
{
    Muro m1("M1"), m2("M2");
    armado2d_t *a = m1.pieza("Planta 1", 0.15, 0.10, {25});
    a->caraIzq = cara2d_t{D10, 0.20, D12, 0.20};
    a->caraDer = cara2d_t{D10, 0.25, D12, 0.20};
    a->numRamas = 2;
    a->indDiamTrans = D8;
    a->sepVTrans = 0.40;
    a->sepHTrans = 0.30;
    a = m1.pieza("Planta 2", 0.10, 0.10, {12, 5}, 0.9996);
    a->caraIzq = a->caraDer = cara2d_t{D8, 0.20, D10, 0.20};
    a = m2.pieza("Planta 1", 0.125, 0.125, {}, 0.95);
    a->caraIzq = a->caraDer = cara2d_t{D12, 0.20, D16, 0.15};
    a = m2.pieza("Planta 2", 0.125, 0.125, {5, 0});
    a->caraIzq = a->caraDer = cara2d_t{D12, 0.20, D16, 0.15};
    m2.pieza("Planta 3", 0.125, 0.125, {}, 0.0, PANT_ARMADO_VERTICAL_INSUFICIENTE);
    const std::string l = grupo({&m1, &m2});
    ASSERT_EQ(s_avisos.size(), 3u);
    EXPECT_EQ(s_avisos[0], M(179));   // M1's first piece breaks a criterion
    EXPECT_EQ(s_avisos[1], M(178).substr(0, M(178).find("%%")) + "%" + M(178).substr(M(178).find("%%") + 2));
    EXPECT_NE(s_avisos[2].find("M2"), std::string::npos);
    EXPECT_NE(s_avisos[2].find("Planta 3"), std::string::npos);
    // by hand: widths as given (unit of kind 18), spacings in cm through the
    // drawing options ("c/"), the ties' horizontal spacing under the end of
    // their first line, 99.96 % shown as 99.9, criteria in the piece's order
    // in the cell and ascending in the legend
    EXPECT_EQ(l, R"(                                              Muro: M1
 +--------+-------+---------------+-----------------+-----------------------+------+-------------+
 | Planta |Espesor|Armado vertical|Armado horizontal|  Armado transversal   |Cumpl.|  Criterios  |
 +--------+-------+---------------+-----------------+-----------------------+------+-------------+
 |Planta 1| 0.15 m|Ø12c/20 cm     |Ø10c/20 cm       |2 Ø8c/40 cm en vertical| 100 %|CMinT        |
 |        |  0.1 m|Ø12c/20 cm     |Ø10c/25 cm       |    30 cm en horizontal|      |             |
 +--------+-------+---------------+-----------------+-----------------------+------+-------------+
 |Planta 2|  0.1 m|Ø10c/20 cm     |Ø8c/20 cm        |           0           |99.9 %|SMaxVd,CMinVd|
 |        |  0.1 m|Ø10c/20 cm     |Ø8c/20 cm        |                       |      |             |
 +--------+-------+---------------+-----------------+-----------------------+------+-------------+

                                              Muro: M2
      +--------+-------+---------------+-----------------+------------------+------+---------+
      | Planta |Espesor|Armado vertical|Armado horizontal|Armado transversal|Cumpl.|Criterios|
      +--------+-------+---------------+-----------------+------------------+------+---------+
      |Planta 1|0.125 m|Ø16c/15 cm     |Ø12c/20 cm       |        0         |  95 %|   ---   |
      |        |0.125 m|Ø16c/15 cm     |Ø12c/20 cm       |                  |      |         |
      +--------+-------+---------------+-----------------+------------------+------+---------+
      |Planta 2|0.125 m|Ø16c/15 cm     |Ø12c/20 cm       |        0         | 100 %|CMinVd,Ee|
      |        |0.125 m|Ø16c/15 cm     |Ø12c/20 cm       |                  |      |         |
      +--------+-------+---------------+-----------------+------------------+------+---------+
Leyenda

Cumpl. = Porcentaje del área del paño en el que el armado dispuesto cumple con los esfuerzos de
cálculo

Criterios de armado incumplidos
Ee = Esbeltez superior a la máxima (Ee)
CMinVd = Cuantía vertical derecha inferior a la mínima (CMinVd)
SMaxVd = Separación vertical derecha superior a la máxima (SMaxVd)
CMinT = Cuantía transversal inferior a la mínima (CMinT)
)") << l;
}

TEST_F(ListadoMuros, MurosConErrorEnLaPrimeraPiezaSoloDanElAviso)
{
    Muro m1("M1"), m2("M2");
    m1.pieza("Planta 1", 0.15, 0.15, {}, 0.0, PANT_ARMADO_NO_CABE);
    m1.pieza("Planta 2", 0.15, 0.15, {});
    m2.pieza("Planta 3", 0.15, 0.15, {}, 0.0, PANT_SIN_ARMADO_VERTICAL_VALIDO);
    const std::string l = grupo({&m1, &m2});
    EXPECT_EQ(l, M(181) + "\n");
    ASSERT_EQ(s_avisos.size(), 2u);   // one notice a wall, and no factor notice
    EXPECT_NE(s_avisos[0].find("M1"), std::string::npos);
    EXPECT_NE(s_avisos[0].find("Planta 1"), std::string::npos);
    EXPECT_NE(s_avisos[1].find("Planta 3"), std::string::npos);
    // a group offered nothing: reported, and the same single line
    lstarm2d_t *g = lstarm2d_crea_grupo();
    std::string vacio;
    const auto informes =
        prueba_informes([&] { vacio = listado([&](listado_t *l) { lstarm2d_lista_grupo(l, g, serie(), serie()); }); });
    lstarm2d_libera_grupo(g);
    EXPECT_EQ(vacio, M(181) + "\n");
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("se_ha_llamado_a_NuevoArmado"), std::string::npos);
}

// A node of a tied piece: the right vertical bars (12 at 0.20) at 1.5 need
// 8 at 0.10; the left ones at 5.0 find nothing in the table's list
// {8, 12} and show the missing steel; horizontal factors of 0.8 and exactly
// the tolerance need nothing; the ties (2 legs of 8 at 0.30 x 0.40) at 1.4
// take one more 8 mm leg; the thickness at 1.2 asks for 0.2 x 25 cm.
// A piece without ties shows "---" and text 186 for them.
TEST_F(ListadoMuros, DetalleDeUnNudoQueNoCumple)
{
    armado2d_t *a = armado2d_Crea();
    a->caraIzq = cara2d_t{D10, 0.20, D12, 0.20};
    a->caraDer = cara2d_t{D10, 0.25, D12, 0.20};
    a->numRamas = 2;
    a->indDiamTrans = D8;
    a->sepVTrans = 0.40;
    a->sepHTrans = 0.30;
    uint16_t lista[2] = {D8, D12};
    tabla_armado_t t{};
    t.diametros = tab_diametros_t{0, 2, lista};
    const uint16_t usables[3] = {D8, D10, D12};
    datos_punto d{0.16, 1.5, 5.0, 0.8, 1.00001, 1.4, 1.2, 1.1};
    std::string l = listado([&](listado_t *ls) {
        lstarm2d_lista_punto(ls, 0.25, a, "M1", "Planta 2", 2.0, serie(), serie(), &t, &t, usables, 3, &d, 1.234,
                             2.5);
    });
    EXPECT_EQ(l, R"(Punto que no cumple: M1 (Planta 2)
 Posición                         = 1.23 , 2.5 m
 Zona del punto                   = 0.2 x 0.2 m
 Área del punto sobre la del paño = 8 %
+---------------------------+------+------------------+
|                           |Factor|Refuerzo necesario|
+---------------------------+------+------------------+
|Armado vertical derecho    |  1.50|Ø8c/10 cm         |
+---------------------------+------+------------------+
|Armado vertical izquierdo  |  5.00|22.62 cm²/m       |
+---------------------------+------+------------------+
|Armado horizontal derecho  |  0.80|---               |
+---------------------------+------+------------------+
|Armado horizontal izquierdo|  1.00|---               |
+---------------------------+------+------------------+
|Armado transversal         |  1.40|1Ø8               |
+---------------------------+------+------------------+
|Espesor                    |  1.20|5 cm              |
+---------------------------+------+------------------+

Un factor mayor que 1 indica que el armado no cumple en el punto; el refuerzo necesario se añade al
armado dispuesto.
)") << l;
    a->numRamas = 0;
    a->sepVTrans = a->sepHTrans = 0.0;
    d.cf_espesor = 0.9;
    d.cf_compresion_oblicua = 0.5;
    d.cf_arm_transv = 1.3;
    l = listado([&](listado_t *ls) {
        lstarm2d_lista_punto(ls, 0.25, a, "M1", "Planta 2", 2.0, serie(), serie(), &t, &t, usables, 3, &d, 1.234,
                             2.5);
    });
    EXPECT_EQ(l, R"(Punto que no cumple: M1 (Planta 2)
 Posición                         = 1.23 , 2.5 m
 Zona del punto                   = 0.2 x 0.2 m
 Área del punto sobre la del paño = 8 %
+---------------------------+------+---------------------------------------------+
|                           |Factor|             Refuerzo necesario              |
+---------------------------+------+---------------------------------------------+
|Armado vertical derecho    |  1.50|Ø8c/10 cm                                    |
+---------------------------+------+---------------------------------------------+
|Armado vertical izquierdo  |  5.00|22.62 cm²/m                                  |
+---------------------------+------+---------------------------------------------+
|Armado horizontal derecho  |  0.80|---                                          |
+---------------------------+------+---------------------------------------------+
|Armado horizontal izquierdo|  1.00|---                                          |
+---------------------------+------+---------------------------------------------+
|Armado transversal         |   ---|No hay armado transversal: hay que disponerlo|
+---------------------------+------+---------------------------------------------+
|Espesor                    |  0.90|---                                          |
+---------------------------+------+---------------------------------------------+

Un factor mayor que 1 indica que el armado no cumple en el punto; el refuerzo necesario se añade al
armado dispuesto.
)") << l;
    armado2d_Libera(a);
}

}   // namespace

// The masonry listing of a level: a node failing in tension (Nx -10 t/m,
// Mx 1 t m/m on 0.20 m: ratio 1.07) and one in compression (Nx -40, Mx 2:
// 1.71), each half the area, give text 187 then text 188, each a CRLF line
// naming the level and floor; a level that complies writes nothing and
// leaves the flag as it was; a refused level writes nothing either.
TEST_F(ListadoMuros, LaFabricaQueNoCumpleEscribeSusDosLineas)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    double coef[1] = {1.0};
    CoefsComb cc{1, coef, 1, {0, 0, 0, 0, 0}};
    std::vector<nudo_muro *> nudos;
    array_t *nd = arr_Crear(0, elem_PUNTERO, 0);
    for (const std::vector<double> &e : {std::vector<double>{-10, 0, 0, 1.0, 0, 0, 0, 0}, {-40, 0, 0, 2.0, 0, 0, 0, 0}}) {
        array_t *v = arr_Crear(0, elem_DOUBLE, 0);
        for (double x : e) arr_AnyadirDouble(v, x);
        nudo_muro *n = esftrian_crea_nudo(0, 0, NULL, v, 0.0, 0.0, 0, 0);
        n->area = 1.0;
        n->num_triangulos = 6;
        n->compartido_arriba = n->compartido_abajo = n->compartido_derecha = n->compartido_izquierda = CIERTO;
        arr_AnyadirPuntero(nd, n);
    }
    auto escribe = [&](double f, BOOL *grabados) {
        FILE *fich = lc_fopen("/MOSERR.TXT", "wb", "prueba", __LINE__);
        const BOOL r = armfab_lista_errores("M1", 3, nd, 0.20, 3.0, f, dc, &cc, fich, grabados);
        lc_fclose(fich);
        FILE *g = lc_fopen("/MOSERR.TXT", "rb", "prueba", __LINE__);
        std::string s;
        int c;
        while ((c = fgetc(g)) != EOF) s.push_back((char)c);
        lc_fclose(g);
        EXPECT_TRUE(r);
        return s;
    };
    BOOL grabados = FALSO;
    char l187[200], l188[200];
    snprintf(l187, sizeof l187, msg_texto(LSTARM2D_CATALOGO, 187), "M1", 3u);
    snprintf(l188, sizeof l188, msg_texto(LSTARM2D_CATALOGO, 188), "M1", 3u);
    EXPECT_NE(std::string(l187), std::string(l188));
    EXPECT_NE(std::string(l187).find("M1"), std::string::npos);
    EXPECT_EQ(escribe(200.0, &grabados), std::string(l187) + "\r\n" + l188 + "\r\n");
    EXPECT_TRUE(grabados);
    grabados = FALSO;
    EXPECT_EQ(escribe(800.0, &grabados), "");
    EXPECT_FALSE(grabados);
    FILE *fich = lc_fopen("/MOSERR.TXT", "wb", "prueba", __LINE__);
    BOOL r = CIERTO;
    prueba_informes([&] { r = armfab_lista_errores("M1", 3, nd, 0.0, 3.0, 200.0, dc, &cc, fich, &grabados); });
    lc_fclose(fich);
    EXPECT_FALSE(r);
    EXPECT_FALSE(grabados);
    arr_DestruirPunteros(nd, esftrian_libera_nudo);
    datcalc_libera(dc);
}
