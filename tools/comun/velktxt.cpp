// velktxt - converts a UTF-8 text file of the sources into the OEM code page
// 850, as the programs read the suite's plain text files (the start notices
// of \usr\VELK\CONFIG, for example).
//
//     velktxt SOURCE OUT
//
// The text is taken as it stands: no escapes, backslashes kept.  Each
// character is converted on its own; one that page 850 lacks is an error
// written as "SOURCE:LINE: reason", and the tool then ends with exit code 1
// and leaves no OUT file.  Lines end in CR LF whatever the source's ends;
// the output is written under a temporary name in its folder and renamed
// when complete.
#include <cstdio>
#include <string>
#include <vector>

#include "fuente.h"

// The text of one source line converted; false with the reason.
static bool convierte_linea(const std::string &linea, std::string *oem, std::string *motivo)
{
    std::string literal;   // backslashes doubled: the decoder gives each back as it stands
    for (char c : linea) {
        literal += c;
        if (c == '\\') literal += '\\';
    }
    size_t i = 0;
    const fte_reglas_t reglas = {false, false, true};
    return fte_decodifica(literal, &i, reglas, oem, motivo);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "uso: velktxt FUENTE SALIDA\n");
        return 1;
    }
    std::string datos, error;
    if (!fte_lee_fichero(argv[1], &datos, &error)) {
        fprintf(stderr, "velktxt: %s\n", error.c_str());
        return 1;
    }
    std::vector<uint8_t> salida;
    size_t inicio = 0;
    for (int n = 1; inicio < datos.size(); n++) {
        size_t fin = datos.find('\n', inicio);
        if (fin == std::string::npos) fin = datos.size();
        std::string linea = datos.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        std::string oem, motivo;
        if (!convierte_linea(linea, &oem, &motivo)) {
            fprintf(stderr, "velktxt: %s:%d: %s\n", argv[1], n, motivo.c_str());
            return 1;
        }
        salida.insert(salida.end(), oem.begin(), oem.end());
        salida.push_back('\r');
        salida.push_back('\n');
        inicio = fin + 1;
    }
    if (!fte_escribe_fichero(argv[2], salida, &error)) {
        fprintf(stderr, "velktxt: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
