#pragma once

#include <QString>

// The program's version (the build's project version) and the maker's web pages.

QString textoVersao(); // "1.2.1"
// The maker's host, a setting (every page is on it), and the pages' addresses.
QString siteFabricante();
QString enderecoProduto();
QString enderecoVerificacao(int checagem);
// Counts one more version check in the settings, before the page opens; gives the new count.
// A stored count that is not a number counts from 0, and problema gets the message saying so.
int contaChecagem(QString* problema = nullptr);
