// One producer's listing from end to end: header, footer with page numbers,
// a kept block, a box, an item list and a table with groupings, point-aligned
// numbers and rules, written and laid out on pages of 60 x 80.  The listing
// file and the pages are compared byte for byte with the expected files of
// tests/datos (the pages as lines ended by CR LF).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "prueba_listado.h"

namespace {

const std::filesystem::path DATOS = std::filesystem::path(prueba_rutas::fuentes()) / "output/tests/datos";

class Informe : public PruebaListado {};

void produce(listado_t *l)
{
    vlist_cabecera(l, "Listado de comprobacion de vigas", NULL, "EDIFICIO A", "Planta tipo", FALSO);
    vlist_pie_vacio(l);
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, "1. Datos generales");
    vlist_escribe_linea(l, "");
    vlist_printf(l, "Hormigon %s con un recubrimiento de %d mm en todas las vigas de la planta, "
                    "que se comprueban una a una frente a flexion y a cortante.", "HA-25", 30);
    vlist_inicia_bloque(l);
    vlist_linea_justificada(l, VELKLIST_CENTRO, "Bloque que no se parte");
    vlist_escribe_linea(l, "primera linea del bloque");
    vlist_escribe_linea(l, "segunda linea del bloque");
    vlist_termina_bloque(l);
    const char *caja[] = {"Aviso: las vigas marcadas no cumplen", "y deben redimensionarse"};
    vlist_recuadro(l, caja, 2, FALSO);
    array_t *items = a_array({"Flexion positiva y negativa en cada vano",
                              "Cortante en los apoyos, con la separacion de los estribos que resulta del calculo",
                              "Flecha"});
    vlist_puntos(l, items);
    arr_Destruir(items);
    vlist_textos_izda_dcha(l, "Izquierda", "Derecha");
    for (int i = 1; i <= 30; i++) vlist_printf(l, "Linea de relleno %d", i);

    vlist_inicia_tabla(l, VELKLIST_CENTRO, 2, 1, 1, 0);
    vlist_tabla_linea_printf(l, "Tabla %d. Armado de las vigas", 1);
    vlist_agrupacion_columnas(l, "Armado superior", VELKLIST_CENTRO, 0, 1, 2, NULL);
    int16_t inferior = -1;
    vlist_agrupacion_columnas(l, "Armado inferior", VELKLIST_CENTRO, 0, 3, 4, &inferior);
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 0, 0, "Viga");
    const char *titulos[] = {"As (cm2)", "Barras", "As (cm2)", "Barras"};
    for (uint16_t c = 1; c <= 4; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 1, c, 0, titulos[c - 1]);
    const double areas[] = {12.5, 3.25, 100, 7.125};
    for (uint16_t f = 0; f < 24; f++) {
        const uint16_t fila = (uint16_t)(f + 2);
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 0, 0, "V%u", f + 1);
        vlist_celda_numero(l, VELKLIST_PUNTO, fila, 1, 0, areas[f % 4], 2);
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 2, 0, "%u%c%u", 2 + f % 3, 237, 12 + 4 * (f % 3));
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 4, 0, "%u%c%u", 3, 237, 16);
        if (f % 5 == 4) {
            // Two lines of one cell aligned on their points.
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 1, "(revisar)");
            vlist_celda_numero(l, VELKLIST_PUNTO, fila, 3, 0, 12.5, 1);
            vlist_celda_numero(l, VELKLIST_PUNTO, fila, 3, 1, 3.25, 2);
        } else {
            vlist_celda_numero(l, VELKLIST_PUNTO, fila, 3, 0, areas[(f + 1) % 4], 1);
        }
    }
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 26, 0, 0, "Total");
    vlist_celda_agrupacion(l, inferior, VELKLIST_DERECHA, 26, 0, "1234,5 kg");
    vlist_marca_fila_y_columna(l, 0);
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, "Fin del listado.");
}

std::string lee(const std::filesystem::path &p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Compares with the expected file; a copy of what came out is left beside
// the test binary to look at when they differ.
void compara(const std::string &obtenido, const std::string &fichero)
{
    const std::string esperado = lee(DATOS / fichero);
    if (obtenido != esperado) {
        std::ofstream(fichero + ".obtenido", std::ios::binary) << obtenido;
        ADD_FAILURE() << fichero << " differs; what came out is in " << fichero << ".obtenido";
    }
}

TEST_F(Informe, FicheroYPaginasDe60x80)
{
    EntornoPrueba e("VELKTEST", "1");
    const std::string bytes = escribe(produce, VELKLIST_NO_COMPRIMIDO);
    compara(bytes, "informe.lst");
    const V paginas = formatea(lineas_crlf(bytes), 60, 80, FORMLIST_IMPRESORA, nullptr, true);
    ASSERT_EQ(paginas.size() % 60, 0u);
    std::string texto;
    for (const auto &s : paginas) texto += s + "\r\n";
    compara(texto, "informe_60x80.txt");
}

}   // namespace
